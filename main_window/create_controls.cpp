// The creation of the main window's 31 named objects. Every object goes through the same
// steps: it is made and added under its name, given the colours that are fixed in code, given
// its designer settings as one batch, and only then bound to the window's handlers, so no
// handler can run while the form is still being built. Nothing here catches: the first
// failure stops the creation, and the objects made before it stay on the window.
#include <QColor>
#include <memory>

#include "main_window/groq_holder.h"
#include "main_window/win_main.h"
#include "platform/desktop_check_box.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_menu.h"
#include "platform/desktop_popup_menu.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/settings.h"

namespace {

// An opaque colour written as 0xRRGGBB.
QColor Rgb(QRgb rgb) { return QColor::fromRgb(rgb); }

// Makes an object of class T for the window and adds it under the name. An object that cannot
// be added is released at once rather than left behind as a stray widget.
template <typename T>
void AddNew(winMain& window, const QString& name) {
    std::unique_ptr<T> object(window.__New<T>());
    window._AddControl(name, object.get());
    object.release();
}

void Create_Groq(winMain& window) {
    std::unique_ptr<winMain::_wrapper_Groq> groq(window.__New<winMain::_wrapper_Groq>());
    groq->Constructor();
    window._AddControl(QStringLiteral("Groq"), groq.get());
    groq.release();
    // Looked up as the client class, like every later user of it; the settings go to the holder.
    _SetProperties(dynamic_cast<DesignObject*>(window.ControlAs<GroqAPI>(QStringLiteral("Groq"))),
                   {
                       {"FollowRedirects", false},
                       // No key is built in: the configured one, empty when there is none.
                       {"APIKey", Settings::ReadText(Settings::kServiceAPIKey)},
                       {"Model", QStringLiteral("openai/gpt-oss-120b")},
                       {"SystemMessage", QString()},
                       {"Memory", false},
                       {"MaxTokens", qint64(1024)},
                       {"Temperature", 0.8},
                       {"TopP", 1.0},
                       {"max_context_tokens", qint64(8192)},
                       {"AllowCertificateValidation", true},
                   });
    window.ControlAs<GroqAPI>(QStringLiteral("Groq"))
        ->ResponseReceived.Bind([&window](GroqAPI& sender, const QString& kind, JSONItem data) {
            window.Groq_ResponseReceived(sender, kind, data);
        });
    window.ControlAs<GroqAPI>(QStringLiteral("Groq"))
        ->ErrorReceived.Bind(
            [&window](GroqAPI& sender, const QString& url, qint64 status, const QString& body) {
                window.Groq_ErrorReceived(sender, url, status, body);
            });
}

void Create_lblHeading(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblHeading"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblHeading"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblHeading")),
                   {
                       {"Name", QStringLiteral("lblHeading")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(12)},
                       {"Width", qint64(420)},
                       {"Height", qint64(28)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(0)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", true},
                       {"Text", QStringLiteral("Zeded Uri Vedurar")},
                       {"Visible", true},
                       {"Bold", true},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(20)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_lblSubheading(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblSubheading"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblSubheading"))->SetTextColor(Rgb(0x555555));
    _SetProperties(
        window.ControlAs<DesktopLabel>(QStringLiteral("lblSubheading")),
        {
            {"Name", QStringLiteral("lblSubheading")},
            {"Index", qint64(-2147483648)},
            {"Left", qint64(20)},
            {"Top", qint64(42)},
            {"Width", qint64(440)},
            {"Height", qint64(20)},
            {"LockLeft", true},
            {"LockTop", true},
            {"LockRight", false},
            {"LockBottom", false},
            {"TabIndex", qint64(1)},
            {"TabPanelIndex", qint64(0)},
            {"TabStop", false},
            {"AllowAutoDeactivate", true},
            {"Enabled", true},
            {"Tooltip", QString()},
            {"Multiline", false},
            {"Selectable", false},
            {"TextAlignment", qint64(0)},
            {"Transparent", false},
            {"Text", QStringLiteral(
                         "Describe the content, choose a type, then build TikTok & YouTube tags.")},
            {"Visible", true},
            {"Bold", false},
            {"Italic", false},
            {"FontName", QStringLiteral("System")},
            {"Underline", false},
            {"FontSize", float(12)},
            {"FontUnit", quint8(0)},
        });
}

void Create_lblVideoType(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblVideoType"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblVideoType"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblVideoType")),
                   {
                       {"Name", QStringLiteral("lblVideoType")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(468)},
                       {"Top", qint64(16)},
                       {"Width", qint64(200)},
                       {"Height", qint64(18)},
                       {"LockLeft", false},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(2)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("Content focus")},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_popupVideoType(winMain& window) {
    AddNew<DesktopPopupMenu>(window, QStringLiteral("popupVideoType"));
    _SetProperties(window.ControlAs<DesktopPopupMenu>(QStringLiteral("popupVideoType")),
                   {
                       {"Name", QStringLiteral("popupVideoType")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(468)},
                       {"Top", qint64(36)},
                       {"Width", qint64(220)},
                       {"Height", qint64(26)},
                       {"LockLeft", false},
                       {"LockTop", true},
                       {"LockRight", true},
                       {"LockBottom", false},
                       {"TabIndex", qint64(3)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"InitialValue", QString()},
                       {"SelectedRowIndex", qint64(-1)},
                       {"Transparent", false},
                       {"Visible", true},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                       {"Bold", false},
                       {"Italic", false},
                       {"Underline", false},
                   });
    window.ControlAs<DesktopPopupMenu>(QStringLiteral("popupVideoType"))
        ->SelectionChanged.Bind([&window](DesktopPopupMenu& popup, const DesktopMenuItem& row) {
            window.popupVideoType_SelectionChanged(popup, row);
        });
}

void Create_lblDescription(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblDescription"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblDescription"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblDescription")),
                   {
                       {"Name", QStringLiteral("lblDescription")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(132)},
                       {"Width", qint64(420)},
                       {"Height", qint64(18)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(4)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("What makes this clip special?")},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_txtDescription(winMain& window) {
    AddNew<DesktopTextArea>(window, QStringLiteral("txtDescription"));
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtDescription"))
        ->SetBackgroundColor(Rgb(0xFFFFFF));
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtDescription"))
        ->SetTextColor(Rgb(0x555555));
    _SetProperties(window.ControlAs<DesktopTextArea>(QStringLiteral("txtDescription")),
                   {
                       {"Name", QStringLiteral("txtDescription")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(154)},
                       {"Width", qint64(430)},
                       {"Height", qint64(115)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(5)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"HasBorder", true},
                       {"Enabled", true},
                       {"Format", QString()},
                       {"Tooltip", QString()},
                       {"HideSelection", true},
                       {"LineHeight", 0.0},
                       {"LineSpacing", 1.0},
                       {"Multiline", true},
                       {"HasHorizontalScrollbar", false},
                       {"HasVerticalScrollbar", true},
                       {"AllowStyledText", false},
                       {"Transparent", false},
                       {"AllowFocusRing", true},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Underline", false},
                       {"Text", QStringLiteral("Hook, story, line...")},
                       {"AllowTabs", true},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", true},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                       {"UnicodeMode", qint64(1)},
                   });
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtDescription"))
        ->MouseDown.Bind([&window](DesktopTextArea& area, int x, int y) {
            return window.txtDescription_MouseDown(area, x, y);
        });
}

void Create_lblKeywords(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblKeywords"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblKeywords"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblKeywords")),
                   {
                       {"Name", QStringLiteral("lblKeywords")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(281)},
                       {"Width", qint64(220)},
                       {"Height", qint64(18)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(6)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("Key words/phrases")},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_txtTitle(winMain& window) {
    AddNew<DesktopTextField>(window, QStringLiteral("txtTitle"));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtTitle"))
        ->SetBackgroundColor(Rgb(0xFFFFFF));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtTitle"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopTextField>(QStringLiteral("txtTitle")),
                   {
                       {"Name", QStringLiteral("txtTitle")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(96)},
                       {"Width", qint64(430)},
                       {"Height", qint64(26)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(7)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"HasBorder", true},
                       {"Enabled", true},
                       {"Format", QString()},
                       {"Tooltip", QString()},
                       {"Password", false},
                       {"Transparent", false},
                       {"AllowFocusRing", true},
                       {"Visible", true},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Bold", false},
                       {"Italic", false},
                       {"Underline", false},
                       {"Hint", QStringLiteral("Title...")},
                       {"Text", QString()},
                       {"AllowTabs", false},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", false},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                   });
}

void Create_lblMood(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblMood"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblMood"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblMood")),
                   {
                       {"Name", QStringLiteral("lblMood")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(512)},
                       {"Width", qint64(120)},
                       {"Height", qint64(18)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(8)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("Mood / vibe")},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_txtMood(winMain& window) {
    AddNew<DesktopTextField>(window, QStringLiteral("txtMood"));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtMood"))
        ->SetBackgroundColor(Rgb(0xFFFFFF));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtMood"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopTextField>(QStringLiteral("txtMood")),
                   {
                       {"Name", QStringLiteral("txtMood")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(532)},
                       {"Width", qint64(205)},
                       {"Height", qint64(26)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(9)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"HasBorder", true},
                       {"Enabled", true},
                       {"Format", QString()},
                       {"Tooltip", QString()},
                       {"Password", false},
                       {"Transparent", false},
                       {"AllowFocusRing", true},
                       {"Visible", true},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Bold", false},
                       {"Italic", false},
                       {"Underline", false},
                       {"Hint", QStringLiteral("Energetic, moody, carefree...")},
                       {"Text", QString()},
                       {"AllowTabs", false},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", false},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                   });
}

void Create_lblAudience(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblAudience"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblAudience"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblAudience")),
                   {
                       {"Name", QStringLiteral("lblAudience")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(245)},
                       {"Top", qint64(512)},
                       {"Width", qint64(205)},
                       {"Height", qint64(18)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(10)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("Audience / platform")},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_txtAudience(winMain& window) {
    AddNew<DesktopTextField>(window, QStringLiteral("txtAudience"));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtAudience"))
        ->SetBackgroundColor(Rgb(0xFFFFFF));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtAudience"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopTextField>(QStringLiteral("txtAudience")),
                   {
                       {"Name", QStringLiteral("txtAudience")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(245)},
                       {"Top", qint64(532)},
                       {"Width", qint64(205)},
                       {"Height", qint64(26)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(11)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"HasBorder", true},
                       {"Enabled", true},
                       {"Format", QString()},
                       {"Tooltip", QString()},
                       {"Password", false},
                       {"Transparent", false},
                       {"AllowFocusRing", true},
                       {"Visible", true},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Bold", false},
                       {"Italic", false},
                       {"Underline", false},
                       {"Hint", QStringLiteral("Target mood, fans, or niche...")},
                       {"Text", QString()},
                       {"AllowTabs", false},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", false},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                   });
}

void Create_lblCallToAction(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblCallToAction"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblCallToAction"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblCallToAction")),
                   {
                       {"Name", QStringLiteral("lblCallToAction")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(568)},
                       {"Width", qint64(220)},
                       {"Height", qint64(18)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(12)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("Call to action / offer")},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_txtCallToAction(winMain& window) {
    AddNew<DesktopTextField>(window, QStringLiteral("txtCallToAction"));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtCallToAction"))
        ->SetBackgroundColor(Rgb(0xFFFFFF));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtCallToAction"))
        ->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopTextField>(QStringLiteral("txtCallToAction")),
                   {
                       {"Name", QStringLiteral("txtCallToAction")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(588)},
                       {"Width", qint64(430)},
                       {"Height", qint64(26)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(13)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"HasBorder", true},
                       {"Enabled", true},
                       {"Format", QString()},
                       {"Tooltip", QString()},
                       {"Password", false},
                       {"Transparent", false},
                       {"AllowFocusRing", true},
                       {"Visible", true},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Bold", false},
                       {"Italic", false},
                       {"Underline", false},
                       {"Hint", QStringLiteral("Subscribe, pre-save, share...")},
                       {"Text", QString()},
                       {"AllowTabs", false},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", false},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                   });
}

void Create_chkIncludeHooks(winMain& window) {
    AddNew<DesktopCheckBox>(window, QStringLiteral("chkIncludeHooks"));
    _SetProperties(window.ControlAs<DesktopCheckBox>(QStringLiteral("chkIncludeHooks")),
                   {
                       {"Name", QStringLiteral("chkIncludeHooks")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(624)},
                       {"Width", qint64(260)},
                       {"Height", qint64(20)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(14)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Caption", QStringLiteral("Include hook-style hashtags")},
                       {"VisualState", qint64(0)},
                       {"Transparent", false},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                       {"Underline", false},
                   });
}

void Create_chkBoostCommunity(winMain& window) {
    AddNew<DesktopCheckBox>(window, QStringLiteral("chkBoostCommunity"));
    _SetProperties(window.ControlAs<DesktopCheckBox>(QStringLiteral("chkBoostCommunity")),
                   {
                       {"Name", QStringLiteral("chkBoostCommunity")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(652)},
                       {"Width", qint64(280)},
                       {"Height", qint64(20)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(15)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Caption", QStringLiteral("Highlight fan communities / trends")},
                       {"VisualState", qint64(1)},
                       {"Transparent", false},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                       {"Underline", false},
                   });
}

void Create_lblTikTok(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblTikTok"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblTikTok"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblTikTok")),
                   {
                       {"Name", QStringLiteral("lblTikTok")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(468)},
                       {"Top", qint64(72)},
                       {"Width", qint64(408)},
                       {"Height", qint64(20)},
                       {"LockLeft", false},
                       {"LockTop", true},
                       {"LockRight", true},
                       {"LockBottom", false},
                       {"TabIndex", qint64(18)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("TikTok hashtags - Choose less than 20")},
                       {"Visible", true},
                       {"Bold", true},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(13)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_txtTikTokHashtags(winMain& window) {
    AddNew<DesktopTextArea>(window, QStringLiteral("txtTikTokHashtags"));
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtTikTokHashtags"))
        ->SetBackgroundColor(Rgb(0xF3FFF3));
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtTikTokHashtags"))
        ->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopTextArea>(QStringLiteral("txtTikTokHashtags")),
                   {
                       {"Name", QStringLiteral("txtTikTokHashtags")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(468)},
                       {"Top", qint64(94)},
                       {"Width", qint64(462)},
                       {"Height", qint64(302)},
                       {"LockLeft", false},
                       {"LockTop", true},
                       {"LockRight", true},
                       {"LockBottom", false},
                       {"TabIndex", qint64(20)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"HasBorder", true},
                       {"Enabled", true},
                       {"Format", QString()},
                       {"Tooltip", QString()},
                       {"HideSelection", true},
                       {"LineHeight", 0.0},
                       {"LineSpacing", 1.0},
                       {"Multiline", true},
                       {"HasHorizontalScrollbar", false},
                       {"HasVerticalScrollbar", true},
                       {"AllowStyledText", false},
                       {"Transparent", false},
                       {"AllowFocusRing", false},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Underline", false},
                       {"Text", QString()},
                       {"AllowTabs", true},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", true},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                       {"UnicodeMode", qint64(1)},
                   });
}

void Create_lblYouTube(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblYouTube"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblYouTube"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblYouTube")),
                   {
                       {"Name", QStringLiteral("lblYouTube")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(472)},
                       {"Top", qint64(412)},
                       {"Width", qint64(403)},
                       {"Height", qint64(20)},
                       {"LockLeft", false},
                       {"LockTop", false},
                       {"LockRight", true},
                       {"LockBottom", false},
                       {"TabIndex", qint64(21)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("YouTube comma tags - Choose 1 to 3 of them")},
                       {"Visible", true},
                       {"Bold", true},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(13)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_txtYouTubeRuda(winMain& window) {
    AddNew<DesktopTextArea>(window, QStringLiteral("txtYouTubeRuda"));
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtYouTubeRuda"))
        ->SetBackgroundColor(Rgb(0xFFFFFF));
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtYouTubeRuda"))
        ->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopTextArea>(QStringLiteral("txtYouTubeRuda")),
                   {
                       {"Name", QStringLiteral("txtYouTubeRuda")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(472)},
                       {"Top", qint64(434)},
                       {"Width", qint64(462)},
                       {"Height", qint64(292)},
                       {"LockLeft", false},
                       {"LockTop", false},
                       {"LockRight", true},
                       {"LockBottom", false},
                       {"TabIndex", qint64(23)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"HasBorder", true},
                       {"Enabled", true},
                       {"Format", QString()},
                       {"Tooltip", QString()},
                       {"HideSelection", true},
                       {"LineHeight", 0.0},
                       {"LineSpacing", 1.0},
                       {"Multiline", true},
                       {"HasHorizontalScrollbar", false},
                       {"HasVerticalScrollbar", true},
                       {"AllowStyledText", false},
                       {"Transparent", false},
                       {"AllowFocusRing", false},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Underline", false},
                       {"Text", QString()},
                       {"AllowTabs", true},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", false},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                       {"UnicodeMode", qint64(1)},
                   });
}

void Create_lblStatus(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblStatus"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblStatus"))->SetTextColor(Rgb(0x3A6B2B));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblStatus")),
                   {
                       {"Name", QStringLiteral("lblStatus")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(740)},
                       {"Width", qint64(420)},
                       {"Height", qint64(18)},
                       {"LockLeft", true},
                       {"LockTop", false},
                       {"LockRight", true},
                       {"LockBottom", true},
                       {"TabIndex", qint64(24)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("Ready for input")},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_txtKeywords(winMain& window) {
    AddNew<DesktopTextArea>(window, QStringLiteral("txtKeywords"));
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtKeywords"))
        ->SetBackgroundColor(Rgb(0xFFFFFF));
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtKeywords"))->SetTextColor(Rgb(0x555555));
    _SetProperties(window.ControlAs<DesktopTextArea>(QStringLiteral("txtKeywords")),
                   {
                       {"Name", QStringLiteral("txtKeywords")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(303)},
                       {"Width", qint64(430)},
                       {"Height", qint64(131)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(25)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", true},
                       {"AllowAutoDeactivate", true},
                       {"HasBorder", true},
                       {"Enabled", true},
                       {"Format", QString()},
                       {"Tooltip", QString()},
                       {"HideSelection", true},
                       {"LineHeight", 0.0},
                       {"LineSpacing", 1.0},
                       {"Multiline", true},
                       {"HasHorizontalScrollbar", false},
                       {"HasVerticalScrollbar", true},
                       {"AllowStyledText", true},
                       {"Transparent", false},
                       {"AllowFocusRing", true},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Underline", false},
                       {"Text", QStringLiteral("Enter keywords, key phrase, and/or key line...")},
                       {"AllowTabs", false},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", true},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                       {"UnicodeMode", qint64(1)},
                   });
    window.ControlAs<DesktopTextArea>(QStringLiteral("txtKeywords"))
        ->MouseDown.Bind([&window](DesktopTextArea& area, int x, int y) {
            return window.txtKeywords_MouseDown(area, x, y);
        });
}

void Create_lbltitle(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lbltitle"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lbltitle"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lbltitle")),
                   {
                       {"Name", QStringLiteral("lbltitle")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(74)},
                       {"Width", qint64(220)},
                       {"Height", qint64(18)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(26)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("Title")},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_txtGenres(winMain& window) {
    AddNew<DesktopTextField>(window, QStringLiteral("txtGenres"));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtGenres"))
        ->SetBackgroundColor(Rgb(0xFFFFFF));
    window.ControlAs<DesktopTextField>(QStringLiteral("txtGenres"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopTextField>(QStringLiteral("txtGenres")),
                   {
                       {"Name", QStringLiteral("txtGenres")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(468)},
                       {"Width", qint64(430)},
                       {"Height", qint64(26)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(27)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"HasBorder", true},
                       {"Enabled", true},
                       {"Format", QString()},
                       {"Tooltip", QString()},
                       {"Password", false},
                       {"Transparent", false},
                       {"AllowFocusRing", true},
                       {"Visible", true},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Bold", false},
                       {"Italic", false},
                       {"Underline", false},
                       {"Hint", QStringLiteral("Genres...")},
                       {"Text", QString()},
                       {"AllowTabs", false},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", false},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                   });
}

void Create_lblGenre(winMain& window) {
    AddNew<DesktopLabel>(window, QStringLiteral("lblGenre"));
    window.ControlAs<DesktopLabel>(QStringLiteral("lblGenre"))->SetTextColor(Rgb(0x000000));
    _SetProperties(window.ControlAs<DesktopLabel>(QStringLiteral("lblGenre")),
                   {
                       {"Name", QStringLiteral("lblGenre")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(446)},
                       {"Width", qint64(220)},
                       {"Height", qint64(18)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabIndex", qint64(28)},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Multiline", false},
                       {"Selectable", false},
                       {"TextAlignment", qint64(0)},
                       {"Transparent", false},
                       {"Text", QStringLiteral("Genre(s)")},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"Underline", false},
                       {"FontSize", float(12)},
                       {"FontUnit", quint8(0)},
                   });
}

void Create_btnCopyTikTok(winMain& window) {
    AddNew<DesktopCustomButton>(window, QStringLiteral("btnCopyTikTok"));
    _SetProperties(window.ControlAs<DesktopCustomButton>(QStringLiteral("btnCopyTikTok")),
                   {
                       {"Name", QStringLiteral("btnCopyTikTok")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(890)},
                       {"Top", qint64(68)},
                       {"Width", qint64(70)},
                       {"Height", qint64(22)},
                       {"LockLeft", false},
                       {"LockTop", true},
                       {"LockRight", true},
                       {"LockBottom", false},
                       {"TabPanelIndex", qint64(0)},
                       {"TabIndex", qint64(30)},
                       {"TabStop", false},
                       {"InitialParent", QString()},
                       {"Visible", true},
                       {"Tooltip", QString()},
                       {"Enabled", true},
                       {"Caption", QStringLiteral("Copy")},
                       {"AccessibilityLabel", QString()},
                       {"CaptionAlign", qint64(2)},
                       {"CaptionPlacement", qint64(0)},
                       {"CaptionDeltaX", qint64(0)},
                       {"CaptionDeltaY", qint64(0)},
                       {"IconAlign", qint64(2)},
                       {"IconDeltaX", qint64(0)},
                       {"IconDeltaY", qint64(0)},
                       {"HasDBBackColor", false},
                       {"DBBackColor", QColor(255, 255, 255, 0)},
                       {"HasHoverColor", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(11)},
                       {"FontUnit", qint64(0)},
                       {"Bold", true},
                       {"Italic", false},
                       {"Underline", false},
                       {"ButtonType", qint64(0)},
                       {"AcceptFocus", false},
                       {"ToolButton", false},
                       {"DoubleBuffer", false},
                       {"Value", false},
                       {"MinWidth", qint64(0)},
                       {"MaxWidth", qint64(0)},
                       {"AutoWidth", false},
                       {"FocusDrawingType", qint64(0)},
                       {"HasBorder", true},
                       {"ButtonColor", Rgb(0xD9FFFF)},
                       {"DisabledButtonColor", Rgb(0xB0B0B0)},
                       {"ButtonDownColor", Rgb(0xD9FFFF)},
                       {"TextColor", Rgb(0x000000)},
                       {"DisabledTextColor", Rgb(0xE0E0E0)},
                       {"SplitLineColor", Rgb(0x0000FF)},
                       {"UseSystemFocusColor", true},
                       {"FocusColor", Rgb(0xD9FFFF)},
                       {"ButtonHoverColor", Rgb(0xD9FFFF)},
                       {"BorderColor", Rgb(0x0000FF)},
                       {"DisabledBorderColor", Rgb(0x000000)},
                       {"SeparateDarkModeStyle", false},
                       {"DMButtonColor", Rgb(0xF26B3A)},
                       {"DMDisabledButtonColor", Rgb(0xB0B0B0)},
                       {"DMButtonDownColor", Rgb(0xF68962)},
                       {"DMTextColor", Rgb(0xFFFFFF)},
                       {"DMDisabledTextColor", Rgb(0xE0E0E0)},
                       {"DMSplitLineColor", Rgb(0xDC6520)},
                       {"DMUseSystemFocusColor", true},
                       {"DMFocusColor", Rgb(0xFF2820)},
                       {"DMButtonHoverColor", Rgb(0xF85C24)},
                       {"DMBorderColor", Rgb(0x000000)},
                       {"DMDisabledBorderColor", Rgb(0x000000)},
                       {"ButtonShape", qint64(0)},
                       {"ArcSize", 8.0},
                   });
    window.ControlAs<DesktopCustomButton>(QStringLiteral("btnCopyTikTok"))
        ->Pressed.Bind(
            [&window](DesktopCustomButton& button) { window.btnCopyTikTok_Pressed(button); });
}

void Create_btnCopyYouTube(winMain& window) {
    AddNew<DesktopCustomButton>(window, QStringLiteral("btnCopyYouTube"));
    _SetProperties(window.ControlAs<DesktopCustomButton>(QStringLiteral("btnCopyYouTube")),
                   {
                       {"Name", QStringLiteral("btnCopyYouTube")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(890)},
                       {"Top", qint64(408)},
                       {"Width", qint64(70)},
                       {"Height", qint64(22)},
                       {"LockLeft", false},
                       {"LockTop", true},
                       {"LockRight", true},
                       {"LockBottom", false},
                       {"TabPanelIndex", qint64(0)},
                       {"TabIndex", qint64(31)},
                       {"TabStop", false},
                       {"InitialParent", QString()},
                       {"Visible", true},
                       {"Tooltip", QString()},
                       {"Enabled", true},
                       {"Caption", QStringLiteral("Copy")},
                       {"AccessibilityLabel", QString()},
                       {"CaptionAlign", qint64(2)},
                       {"CaptionPlacement", qint64(0)},
                       {"CaptionDeltaX", qint64(0)},
                       {"CaptionDeltaY", qint64(0)},
                       {"IconAlign", qint64(2)},
                       {"IconDeltaX", qint64(0)},
                       {"IconDeltaY", qint64(0)},
                       {"HasDBBackColor", false},
                       {"DBBackColor", QColor(255, 255, 255, 0)},
                       {"HasHoverColor", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(11)},
                       {"FontUnit", qint64(0)},
                       {"Bold", true},
                       {"Italic", false},
                       {"Underline", false},
                       {"ButtonType", qint64(0)},
                       {"AcceptFocus", false},
                       {"ToolButton", false},
                       {"DoubleBuffer", false},
                       {"Value", false},
                       {"MinWidth", qint64(0)},
                       {"MaxWidth", qint64(0)},
                       {"AutoWidth", false},
                       {"FocusDrawingType", qint64(0)},
                       {"HasBorder", true},
                       {"ButtonColor", Rgb(0xD9FFFF)},
                       {"DisabledButtonColor", Rgb(0xB0B0B0)},
                       {"ButtonDownColor", Rgb(0xD9FFFF)},
                       {"TextColor", Rgb(0x000000)},
                       {"DisabledTextColor", Rgb(0xE0E0E0)},
                       {"SplitLineColor", Rgb(0x0000FF)},
                       {"UseSystemFocusColor", true},
                       {"FocusColor", Rgb(0xD9FFFF)},
                       {"ButtonHoverColor", Rgb(0xD9FFFF)},
                       {"BorderColor", Rgb(0x0000FF)},
                       {"DisabledBorderColor", Rgb(0x000000)},
                       {"SeparateDarkModeStyle", false},
                       {"DMButtonColor", Rgb(0xF26B3A)},
                       {"DMDisabledButtonColor", Rgb(0xB0B0B0)},
                       {"DMButtonDownColor", Rgb(0xF68962)},
                       {"DMTextColor", Rgb(0xFFFFFF)},
                       {"DMDisabledTextColor", Rgb(0xE0E0E0)},
                       {"DMSplitLineColor", Rgb(0xDC6520)},
                       {"DMUseSystemFocusColor", true},
                       {"DMFocusColor", Rgb(0xFF2820)},
                       {"DMButtonHoverColor", Rgb(0xF85C24)},
                       {"DMBorderColor", Rgb(0x000000)},
                       {"DMDisabledBorderColor", Rgb(0x000000)},
                       {"ButtonShape", qint64(0)},
                       {"ArcSize", 8.0},
                   });
    window.ControlAs<DesktopCustomButton>(QStringLiteral("btnCopyYouTube"))
        ->Pressed.Bind(
            [&window](DesktopCustomButton& button) { window.btnCopyYouTube_Pressed(button); });
}

void Create_btnGenerateAI(winMain& window) {
    AddNew<DesktopCustomButton>(window, QStringLiteral("btnGenerateAI"));
    _SetProperties(window.ControlAs<DesktopCustomButton>(QStringLiteral("btnGenerateAI")),
                   {
                       {"Name", QStringLiteral("btnGenerateAI")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(242)},
                       {"Top", qint64(696)},
                       {"Width", qint64(210)},
                       {"Height", qint64(32)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabPanelIndex", qint64(0)},
                       {"TabIndex", qint64(32)},
                       {"TabStop", false},
                       {"InitialParent", QString()},
                       {"Visible", true},
                       {"Tooltip", QString()},
                       {"Enabled", true},
                       {"Caption", QStringLiteral("AI boost")},
                       {"AccessibilityLabel", QString()},
                       {"CaptionAlign", qint64(2)},
                       {"CaptionPlacement", qint64(0)},
                       {"CaptionDeltaX", qint64(0)},
                       {"CaptionDeltaY", qint64(0)},
                       {"IconAlign", qint64(2)},
                       {"IconDeltaX", qint64(0)},
                       {"IconDeltaY", qint64(0)},
                       {"HasDBBackColor", false},
                       {"DBBackColor", QColor(255, 255, 255, 0)},
                       {"HasHoverColor", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(12)},
                       {"FontUnit", qint64(0)},
                       {"Bold", true},
                       {"Italic", false},
                       {"Underline", false},
                       {"ButtonType", qint64(0)},
                       {"AcceptFocus", false},
                       {"ToolButton", false},
                       {"DoubleBuffer", false},
                       {"Value", false},
                       {"MinWidth", qint64(0)},
                       {"MaxWidth", qint64(0)},
                       {"AutoWidth", false},
                       {"FocusDrawingType", qint64(0)},
                       {"HasBorder", true},
                       {"ButtonColor", Rgb(0xD9FFFF)},
                       {"DisabledButtonColor", Rgb(0xB0B0B0)},
                       {"ButtonDownColor", Rgb(0xD9FFFF)},
                       {"TextColor", Rgb(0x000000)},
                       {"DisabledTextColor", Rgb(0xE0E0E0)},
                       {"SplitLineColor", Rgb(0x0000FF)},
                       {"UseSystemFocusColor", true},
                       {"FocusColor", Rgb(0xD9FFFF)},
                       {"ButtonHoverColor", Rgb(0xD9FFFF)},
                       {"BorderColor", Rgb(0x0000FF)},
                       {"DisabledBorderColor", Rgb(0x000000)},
                       {"SeparateDarkModeStyle", false},
                       {"DMButtonColor", Rgb(0xF26B3A)},
                       {"DMDisabledButtonColor", Rgb(0xB0B0B0)},
                       {"DMButtonDownColor", Rgb(0xF68962)},
                       {"DMTextColor", Rgb(0xFFFFFF)},
                       {"DMDisabledTextColor", Rgb(0xE0E0E0)},
                       {"DMSplitLineColor", Rgb(0xDC6520)},
                       {"DMUseSystemFocusColor", true},
                       {"DMFocusColor", Rgb(0xFF2820)},
                       {"DMButtonHoverColor", Rgb(0xF85C24)},
                       {"DMBorderColor", Rgb(0x000000)},
                       {"DMDisabledBorderColor", Rgb(0x000000)},
                       {"ButtonShape", qint64(0)},
                       {"ArcSize", 8.0},
                   });
    window.ControlAs<DesktopCustomButton>(QStringLiteral("btnGenerateAI"))
        ->Pressed.Bind(
            [&window](DesktopCustomButton& button) { window.btnGenerateAI_Pressed(button); });
}

void Create_btnGenerateQuick(winMain& window) {
    AddNew<DesktopCustomButton>(window, QStringLiteral("btnGenerateQuick"));
    _SetProperties(window.ControlAs<DesktopCustomButton>(QStringLiteral("btnGenerateQuick")),
                   {
                       {"Name", QStringLiteral("btnGenerateQuick")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(20)},
                       {"Top", qint64(696)},
                       {"Width", qint64(210)},
                       {"Height", qint64(32)},
                       {"LockLeft", true},
                       {"LockTop", true},
                       {"LockRight", false},
                       {"LockBottom", false},
                       {"TabPanelIndex", qint64(0)},
                       {"TabIndex", qint64(33)},
                       {"TabStop", false},
                       {"InitialParent", QString()},
                       {"Visible", true},
                       {"Tooltip", QString()},
                       {"Enabled", true},
                       {"Caption", QStringLiteral("Quick build hashtags + tags")},
                       {"AccessibilityLabel", QString()},
                       {"CaptionAlign", qint64(2)},
                       {"CaptionPlacement", qint64(0)},
                       {"CaptionDeltaX", qint64(0)},
                       {"CaptionDeltaY", qint64(0)},
                       {"IconAlign", qint64(2)},
                       {"IconDeltaX", qint64(0)},
                       {"IconDeltaY", qint64(0)},
                       {"HasDBBackColor", false},
                       {"DBBackColor", QColor(255, 255, 255, 0)},
                       {"HasHoverColor", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(12)},
                       {"FontUnit", qint64(0)},
                       {"Bold", true},
                       {"Italic", false},
                       {"Underline", false},
                       {"ButtonType", qint64(0)},
                       {"AcceptFocus", false},
                       {"ToolButton", false},
                       {"DoubleBuffer", false},
                       {"Value", false},
                       {"MinWidth", qint64(0)},
                       {"MaxWidth", qint64(0)},
                       {"AutoWidth", false},
                       {"FocusDrawingType", qint64(0)},
                       {"HasBorder", true},
                       {"ButtonColor", Rgb(0xD9FFFF)},
                       {"DisabledButtonColor", Rgb(0xB0B0B0)},
                       {"ButtonDownColor", Rgb(0xD9FFFF)},
                       {"TextColor", Rgb(0x000000)},
                       {"DisabledTextColor", Rgb(0xE0E0E0)},
                       {"SplitLineColor", Rgb(0x0000FF)},
                       {"UseSystemFocusColor", true},
                       {"FocusColor", Rgb(0xD9FFFF)},
                       {"ButtonHoverColor", Rgb(0xD9FFFF)},
                       {"BorderColor", Rgb(0x0000FF)},
                       {"DisabledBorderColor", Rgb(0x000000)},
                       {"SeparateDarkModeStyle", false},
                       {"DMButtonColor", Rgb(0xF26B3A)},
                       {"DMDisabledButtonColor", Rgb(0xB0B0B0)},
                       {"DMButtonDownColor", Rgb(0xF68962)},
                       {"DMTextColor", Rgb(0xFFFFFF)},
                       {"DMDisabledTextColor", Rgb(0xE0E0E0)},
                       {"DMSplitLineColor", Rgb(0xDC6520)},
                       {"DMUseSystemFocusColor", true},
                       {"DMFocusColor", Rgb(0xFF2820)},
                       {"DMButtonHoverColor", Rgb(0xF85C24)},
                       {"DMBorderColor", Rgb(0x000000)},
                       {"DMDisabledBorderColor", Rgb(0x000000)},
                       {"ButtonShape", qint64(0)},
                       {"ArcSize", 8.0},
                   });
    window.ControlAs<DesktopCustomButton>(QStringLiteral("btnGenerateQuick"))
        ->Pressed.Bind(
            [&window](DesktopCustomButton& button) { window.btnGenerateQuick_Pressed(button); });
}

void Create_btnSaveToFile(winMain& window) {
    AddNew<DesktopCustomButton>(window, QStringLiteral("btnSaveToFile"));
    _SetProperties(window.ControlAs<DesktopCustomButton>(QStringLiteral("btnSaveToFile")),
                   {
                       {"Name", QStringLiteral("btnSaveToFile")},
                       {"Index", qint64(-2147483648)},
                       {"Left", qint64(851)},
                       {"Top", qint64(738)},
                       {"Width", qint64(109)},
                       {"Height", qint64(29)},
                       {"LockLeft", false},
                       {"LockTop", true},
                       {"LockRight", true},
                       {"LockBottom", false},
                       {"TabPanelIndex", qint64(0)},
                       {"TabIndex", qint64(34)},
                       {"TabStop", false},
                       {"InitialParent", QString()},
                       {"Visible", true},
                       {"Tooltip", QString()},
                       {"Enabled", true},
                       {"Caption", QStringLiteral("Save To File")},
                       {"AccessibilityLabel", QString()},
                       {"CaptionAlign", qint64(2)},
                       {"CaptionPlacement", qint64(0)},
                       {"CaptionDeltaX", qint64(0)},
                       {"CaptionDeltaY", qint64(0)},
                       {"IconAlign", qint64(2)},
                       {"IconDeltaX", qint64(0)},
                       {"IconDeltaY", qint64(0)},
                       {"HasDBBackColor", false},
                       {"DBBackColor", QColor(255, 255, 255, 0)},
                       {"HasHoverColor", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(12)},
                       {"FontUnit", qint64(0)},
                       {"Bold", true},
                       {"Italic", false},
                       {"Underline", false},
                       {"ButtonType", qint64(0)},
                       {"AcceptFocus", false},
                       {"ToolButton", false},
                       {"DoubleBuffer", false},
                       {"Value", false},
                       {"MinWidth", qint64(0)},
                       {"MaxWidth", qint64(0)},
                       {"AutoWidth", false},
                       {"FocusDrawingType", qint64(0)},
                       {"HasBorder", true},
                       {"ButtonColor", Rgb(0xD9FFD9)},
                       {"DisabledButtonColor", Rgb(0xB0B0B0)},
                       {"ButtonDownColor", Rgb(0xD9FFD9)},
                       {"TextColor", Rgb(0x000000)},
                       {"DisabledTextColor", Rgb(0xE0E0E0)},
                       {"SplitLineColor", Rgb(0x008000)},
                       {"UseSystemFocusColor", true},
                       {"FocusColor", Rgb(0xD9FFD9)},
                       {"ButtonHoverColor", Rgb(0xD9FFD9)},
                       {"BorderColor", Rgb(0x008000)},
                       {"DisabledBorderColor", Rgb(0x000000)},
                       {"SeparateDarkModeStyle", false},
                       {"DMButtonColor", Rgb(0xF26B3A)},
                       {"DMDisabledButtonColor", Rgb(0xB0B0B0)},
                       {"DMButtonDownColor", Rgb(0xF68962)},
                       {"DMTextColor", Rgb(0xFFFFFF)},
                       {"DMDisabledTextColor", Rgb(0xE0E0E0)},
                       {"DMSplitLineColor", Rgb(0xDC6520)},
                       {"DMUseSystemFocusColor", true},
                       {"DMFocusColor", Rgb(0xFF2820)},
                       {"DMButtonHoverColor", Rgb(0xF85C24)},
                       {"DMBorderColor", Rgb(0x000000)},
                       {"DMDisabledBorderColor", Rgb(0x000000)},
                       {"ButtonShape", qint64(0)},
                       {"ArcSize", 8.0},
                   });
    window.ControlAs<DesktopCustomButton>(QStringLiteral("btnSaveToFile"))
        ->Pressed.Bind(
            [&window](DesktopCustomButton& button) { window.btnSaveToFile_Pressed(button); });
}

}  // namespace

void winMain::_CreateControls0() {
    Create_Groq(*this);
    Create_lblHeading(*this);
    Create_lblSubheading(*this);
    Create_lblVideoType(*this);
    Create_popupVideoType(*this);
    Create_lblDescription(*this);
    Create_txtDescription(*this);
    Create_lblKeywords(*this);
    Create_txtTitle(*this);
    Create_lblMood(*this);
    Create_txtMood(*this);
    Create_lblAudience(*this);
    Create_txtAudience(*this);
    Create_lblCallToAction(*this);
    Create_txtCallToAction(*this);
    Create_chkIncludeHooks(*this);
    Create_chkBoostCommunity(*this);
    Create_lblTikTok(*this);
    Create_txtTikTokHashtags(*this);
    Create_lblYouTube(*this);
    Create_txtYouTubeRuda(*this);
    Create_lblStatus(*this);
    Create_txtKeywords(*this);
    Create_lbltitle(*this);
    Create_txtGenres(*this);
    Create_lblGenre(*this);
    Create_btnCopyTikTok(*this);
    Create_btnCopyYouTube(*this);
    Create_btnGenerateAI(*this);
    Create_btnGenerateQuick(*this);
}

void winMain::_CreateControls1() { Create_btnSaveToFile(*this); }
