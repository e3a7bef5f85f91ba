// The window's output: the Copy buttons, the clipboard and the tags file.
#include <QStringList>

#include "app/file_type_group.h"
#include "main_window/win_main.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_services.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/exceptions.h"
#include "platform/file_type.h"
#include "platform/folder_item.h"
#include "platform/text_streams.h"
#include "tagging/text_rules.h"

namespace {

// Line ending of the tags file.
const QString kLineEnding = QStringLiteral("\n");

// Returns fallback whenever TrimBlank's result is empty, and otherwise that result.
QString TrimmedOr(const QString& text, const QString& fallback) {
    const QString trimmed = TrimBlank(text);
    return trimmed.isEmpty() ? fallback : trimmed;
}

// The dialog shows one folder; a title such as "AC/DC" must not turn the suggested name into
// a path into another folder.
QString SafeFileName(QString name) {
    // Both separators become hyphens. For example, "AC/DC - Ruda.txt" becomes "AC-DC - Ruda.txt".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name;
}

}  // namespace

void winMain::CopyToClipboard(const QString& text) {
    DesktopClipboard clipboard;
    clipboard.SetText(text);
}

void winMain::btnCopyTikTok_Pressed(DesktopCustomButton&) {
    CopyToClipboard(txtTikTokHashtags()->Text());
}

void winMain::btnCopyYouTube_Pressed(DesktopCustomButton&) {
    CopyToClipboard(txtYouTubeRuda()->Text());
}

void winMain::btnSaveToFile_Pressed(DesktopCustomButton&) {
    // The suffix is appended before sanitising, so the whole suggested name passes through
    // SafeFileName.
    const QString suggested = SafeFileName(txtTitle()->Text() + QStringLiteral(" - Ruda.txt"));
    FileType* text = FileTypeGroup1::Text();
    // This check runs before any dialog is shown, so no save dialog opens without the plain-text
    // type.
    if (!text)
        throw NilObjectException(QStringLiteral("The plain-text file type is not registered"));
    const QString path = DesktopServices::Current().ChooseSaveFile(QStringLiteral("Save All Ruda"),
                                                                   text->ToString(), suggested);
    // An empty path means no file was chosen, and nothing is written.
    if (path.isEmpty()) return;
    SaveRudaFile(FolderItem(path));
}

void winMain::SaveRudaFile(const FolderItem& file) {
    // A null FolderItem writes nothing and shows no message.
    if (file.IsNull()) return;
    const QString title = TrimmedOr(txtTitle()->Text(), QStringLiteral("Untitled"));
    const QString tiktok =
        TrimmedOr(txtTikTokHashtags()->Text(), QStringLiteral("(No TikTok tags yet)"));
    const QString youtube =
        TrimmedOr(txtYouTubeRuda()->Text(), QStringLiteral("(No YouTube tags yet)"));

    const QString tiktokHeading = QStringLiteral("TikTok - Choose less than 20 of them");
    const QString youtubeHeading = QStringLiteral("YouTube - Choose 1 to 3 of them");
    // Each underline takes its length from its own heading, so a changed heading keeps a matching
    // row of '='. The order is: title, blank, TikTok heading, underline, blank, tags, blank, then
    // the same for YouTube.
    const QStringList entries = {title,
                                 QString(),
                                 tiktokHeading,
                                 QString(tiktokHeading.size(), QLatin1Char('=')),
                                 QString(),
                                 tiktok,
                                 QString(),
                                 youtubeHeading,
                                 QString(youtubeHeading.size(), QLatin1Char('=')),
                                 QString(),
                                 youtube};
    // Joining puts the line ending only between entries, so the file has no trailing line ending.
    const QString text = entries.join(kLineEnding);

    // Only IOException is caught, and it is reported in a message box. Failures from Create are
    // included. Any other exception propagates to the button handler's caller.
    try {
        std::unique_ptr<TextOutputStream> stream = TextOutputStream::Create(file);
        stream->Write(text);
        stream->Close();
    } catch (const IOException& e) {
        MessageBox(QStringLiteral("Unable to save tags: ") + e.Message);
    }
}
