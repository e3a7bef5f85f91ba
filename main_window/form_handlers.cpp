// The input side of the form: the placeholders of the two free-text areas, the content-type
// popup and the generate buttons.
#include "main_window/win_main.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_popup_menu.h"
#include "platform/desktop_text_area.h"
#include "tagging/text_rules.h"

namespace {
// The areas' initial texts; the window creates the areas showing them in grey.
const QString kDescriptionPlaceholder = QStringLiteral("Hook, story, line...");
const QString kKeywordsPlaceholder =
    QStringLiteral("Enter keywords, key phrase, and/or key line...");
}  // namespace

// Whether the area still shows its placeholder is decided from its text each time: an
// untrimmed, case-blind comparison, so a placeholder the user has typed onto stays input.
void winMain::ClearPlaceholder(DesktopTextArea* area, const QString& placeholder) {
    if (!EqualIgnoringCase(area->Text(), placeholder)) return;
    area->SetText(QString());
    area->SetTextColor(QColor(0x00, 0x00, 0x00));
}

// Both answer false so the area goes on to handle the click, now on the emptied text.
bool winMain::txtDescription_MouseDown(DesktopTextArea& /*area*/, int /*x*/, int /*y*/) {
    ClearPlaceholder(txtDescription(), kDescriptionPlaceholder);
    return false;
}

bool winMain::txtKeywords_MouseDown(DesktopTextArea& /*area*/, int /*x*/, int /*y*/) {
    ClearPlaceholder(txtKeywords(), kKeywordsPlaceholder);
    return false;
}

void winMain::popupVideoType_SelectionChanged(DesktopPopupMenu& /*popup*/,
                                              const DesktopMenuItem& /*row*/) {
    UpdateSelectedVideoType();
}

// A fresh request: no feedback from an earlier validation.
void winMain::btnGenerateAI_Pressed(DesktopCustomButton& /*button*/) {
    ClearPlaceholder(txtDescription(), kDescriptionPlaceholder);
    ClearPlaceholder(txtKeywords(), kKeywordsPlaceholder);
    SendAIRequest(QString());
}

void winMain::btnGenerateQuick_Pressed(DesktopCustomButton& /*button*/) {
    ClearPlaceholder(txtDescription(), kDescriptionPlaceholder);
    ClearPlaceholder(txtKeywords(), kKeywordsPlaceholder);
    GenerateQuickRuda();
}
