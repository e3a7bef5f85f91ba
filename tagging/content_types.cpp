/*
 * Fills the video-type popup with three rows, each tagged with a Pair of display text and key. It
 * takes the selected row's Pair into mSelectedVideoType and mVideoTypeKey, which the two getters
 * hand out. Any gap, whether a missing Pair tag or blank text, falls back to the Music Track pair.
 * A blank key alone is derived from the display text.
 */
#include "main_window/win_main.h"
#include "platform/desktop_label.h"
#include "platform/desktop_popup_menu.h"
#include "platform/value.h"
#include "tagging/text_rules.h"

namespace {
// The first row's type stands in wherever no usable type has been taken over.
const QString kFallbackType = QStringLiteral("Music Track");
const QString kFallbackKey = QStringLiteral("music-track");
}  // namespace

void winMain::AddVideoType(const QString& displayText, const QString& key) {
    DesktopPopupMenu* popup = popupVideoType();
    popup->AddRow(displayText);
    // The row just added is the last one; the check keeps an empty popup from getting a tag at
    // index -1.
    const int row = popup->RowCount() - 1;
    if (row < 0) return;
    popup->SetRowTagAt(row, QVariant::fromValue(Pair{displayText, key}));
}

void winMain::PopulateVideoTypes() {
    popupVideoType()->RemoveAllRows();
    AddVideoType(QStringLiteral("Music Track"), QStringLiteral("music-track"));
    AddVideoType(QStringLiteral("Music Video"), QStringLiteral("music-video"));
    AddVideoType(QStringLiteral("Other Video"), QStringLiteral("other-video"));
    if (popupVideoType()->RowCount() > 0) {
        // Index 1 selects Music Video, not the first row's fallback type.
        popupVideoType()->SetSelectedRowIndex(1);
        // Taken over here whether or not the popup reports a selection made in code.
        UpdateSelectedVideoType();
    }
}

void winMain::UpdateSelectedVideoType() {
    DesktopPopupMenu* popup = popupVideoType();
    const int row = popup->SelectedRowIndex();
    // With no selection (-1) or an index past the rows, the values taken over before stay as they
    // are.
    if (row < 0 || row >= popup->RowCount()) return;

    const Value tag = popup->RowTagAt(row);
    if (tag.metaType() == QMetaType::fromType<Pair>()) {
        const Pair type = tag.value<Pair>();
        mSelectedVideoType = type.Left.toString();
        mVideoTypeKey = type.Right.toString();
    } else {
        mSelectedVideoType = kFallbackType;
        mVideoTypeKey = kFallbackKey;
    }
    if (IsBlank(mSelectedVideoType)) mSelectedVideoType = kFallbackType;
    if (IsBlank(mVideoTypeKey)) {
        QString derived = mSelectedVideoType;
        // Only the first blank becomes a hyphen, so "Other Video Clip" gives "other-video clip".
        const qsizetype blank = derived.indexOf(QLatin1Char(' '));
        if (blank >= 0) derived[blank] = QLatin1Char('-');
        mVideoTypeKey = derived.toLower();
    }
    lblStatus()->SetText(QStringLiteral("Focus: ") + mSelectedVideoType);
}

QString winMain::SelectedVideoType() const {
    return IsBlank(mSelectedVideoType) ? kFallbackType : mSelectedVideoType;
}

QString winMain::SelectedVideoTypeKey() const {
    return IsBlank(mVideoTypeKey) ? kFallbackKey : mVideoTypeKey;
}
