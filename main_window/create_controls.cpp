// The creation of the main window's 31 named objects. Every object goes through the same
// steps: it is made and added under its name, given the colours that are fixed in code, given
// its designer settings as one batch, and only then bound to the window's handlers, so no
// handler can run while the form is still being built. Nothing here catches: the first
// failure stops the creation, and the objects made before it stay on the window.
//
// The controls of one kind carry the same settings list and differ only in a few values: the
// tables below hold those values, one row per control, and one function per kind writes the
// full list around them, so every control still receives its complete list in one batch.
#include <QColor>
#include <cstring>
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
#include "platform/exceptions.h"
#include "platform/settings.h"

namespace {

// An opaque colour written as 0xRRGGBB.
QColor Rgb(QRgb rgb) { return QColor::fromRgb(rgb); }

// A designer text; no text at all (not even an empty one) where the row has none.
QString TextOf(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// The Index of a control that is not part of a control array.
constexpr qint64 kNoArrayIndex = -2147483648LL;

// Makes an object of class T for the window and adds it under the name. An object that cannot
// be added is released at once rather than left behind as a stray widget.
template <typename T>
void AddNew(winMain& window, const QString& name) {
    // The new object sits in a unique_ptr while it is added, so an exception from _AddControl
    // deletes it as the stack unwinds instead of leaving a widget that no name reaches; an
    // exception from __New itself leaves nothing to clean up.
    std::unique_ptr<T> object(window.__New<T>());
    // Adds under the given name; each creator below then finds the object only through
    // window.ControlAs with this same name.
    window._AddControl(name, object.get());
    // Only reached when the add succeeded: releasing stops the unique_ptr from deleting the object
    // that the window now lists, and the pointer it returns is not needed.
    object.release();
}

// Where a control stands, which window edges it keeps its distance to, and its place in the
// tab order: the values in which every control differs from the others of its kind.
struct Place {
    // The table key and the control name at once: RowOf matches it byte for byte with strcmp, so
    // the string passed by _CreateControls0 must have the same case (the label is "lbltitle", the
    // field "txtTitle").
    const char* name;
    // Kept as qint64 because that is the type the batches hand to Left, Top, Width and Height; for
    // example, lblHeading becomes a 420 by 28 box at (20, 12).
    qint64 left, top, width, height;
    // For example, lblStatus locks left, right and bottom but not top, so it keeps its distance to
    // the lower edge and stretches sideways, while lblHeading locks only left and top and stays
    // put.
    bool lockLeft, lockTop, lockRight, lockBottom;
    // Tab indices need not be contiguous within one table: the labels run 0, 1, 2, 4, with 3 given
    // to popupVideoType, whose values are written inline rather than in a table.
    qint64 tabIndex;
};

// A label's text colour is not part of its batch; CreateLabel applies it with SetTextColor before
// the batch.
struct LabelValues {
    Place place;
    const char* text;
    QRgb textColor;
    bool bold;
    // A float because the batch passes it straight as FontSize; the labels' sizes range from 12 to
    // 20, the heading being 20.
    float fontSize;
    // Only lblHeading is created transparent; every other label gets false.
    bool transparent;
};

// A text field differs from the others only in place and hint: its colours, font size 14 and every
// other setting are fixed inside CreateTextField.
struct TextFieldValues {
    Place place;
    // Shown while the field is empty; every field is created with empty Text, so the hint is what
    // the user first sees.
    const char* hint;
};

// The areas split into two input areas with a grey placeholder and a MouseDown handler, and two
// result panes with no text and no handler.
struct TextAreaValues {
    Place place;
    const char* text;  // the placeholder; none for a result pane
    // For the input rows the grey 0x555555 marks the placeholder; ClearPlaceholder in the form
    // handlers switches to black when it empties the area, so these strings must stay equal,
    // ignoring case, to the placeholders held there.
    QRgb backgroundColor, textColor;
    // These five flags go into the batch under TabStop, AllowStyledText, AllowFocusRing, AllowTabs
    // and AllowSpellChecking; only txtKeywords has TabStop true.
    bool tabStop, allowStyledText, allowFocusRing, allowTabs, allowSpellChecking;
    bool (winMain::*mouseDown)(DesktopTextArea&, int, int);  // null: no handler bound
};

// A check box differs only in place, caption and starting state; colours and font are fixed in
// CreateCheckBox.
struct CheckBoxValues {
    Place place;
    const char* caption;
    // qint64 because it is passed unchanged as VisualState; chkBoostCommunity starts at 1 and
    // chkIncludeHooks at 0.
    qint64 visualState;
};

// The colour pair fills six of the button's colour settings, so a row needs only two colours;
// btnSaveToFile uses 0xD9FFD9 with 0x008000, the four others 0xD9FFFF with 0x0000FF.
struct CustomButtonValues {
    Place place;
    const char* caption;
    float fontSize;
    QRgb fillColor;  // ButtonColor, ButtonDownColor, FocusColor and ButtonHoverColor
    QRgb lineColor;  // SplitLineColor and BorderColor
    // Every row in kCustomButtons has a handler, and CreateCustomButton binds it without a null
    // check, so a new row must name one.
    void (winMain::*pressed)(DesktopCustomButton&);
};

// clang-format off
// Each row starts with the place: name; left, top, width, height; locks left, top, right,
// bottom; tab index. The kind's own values follow on the next line.

// Text, text colour, bold, font size, transparent.
constexpr LabelValues kLabels[] = {
    {{"lblHeading",      20,  12,  420, 28, true,  true,  false, false, 0},
     "Zeded Uri Vedurar", 0x000000, true, 20, true},
    {{"lblSubheading",   20,  42,  440, 20, true,  true,  false, false, 1},
     "Describe the content, choose a type, then build TikTok & YouTube tags.",
     0x555555, false, 12, false},
    {{"lblVideoType",    468, 16,  200, 18, false, true,  false, false, 2},
     "Content focus", 0x000000, false, 12, false},
    {{"lblDescription",  20,  132, 420, 18, true,  true,  false, false, 4},
     "What makes this clip special?", 0x000000, false, 12, false},
    {{"lblKeywords",     20,  281, 220, 18, true,  true,  false, false, 6},
     "Key words/phrases", 0x000000, false, 12, false},
    {{"lblMood",         20,  512, 120, 18, true,  true,  false, false, 8},
     "Mood / vibe", 0x000000, false, 12, false},
    {{"lblAudience",     245, 512, 205, 18, true,  true,  false, false, 10},
     "Audience / platform", 0x000000, false, 12, false},
    {{"lblCallToAction", 20,  568, 220, 18, true,  true,  false, false, 12},
     "Call to action / offer", 0x000000, false, 12, false},
    {{"lblTikTok",       468, 72,  408, 20, false, true,  true,  false, 18},
     "TikTok hashtags - Choose less than 20", 0x000000, true, 13, false},
    {{"lblYouTube",      472, 412, 403, 20, false, false, true,  false, 21},
     "YouTube comma tags - Choose 1 to 3 of them", 0x000000, true, 13, false},
    {{"lblStatus",       20,  740, 420, 18, true,  false, true,  true,  24},
     "Ready for input", 0x3A6B2B, false, 12, false},
    {{"lbltitle",        20,  74,  220, 18, true,  true,  false, false, 26},
     "Title", 0x000000, false, 12, false},
    {{"lblGenre",        20,  446, 220, 18, true,  true,  false, false, 28},
     "Genre(s)", 0x000000, false, 12, false},
};

// Hint.
constexpr TextFieldValues kTextFields[] = {
    {{"txtTitle",        20,  96,  430, 26, true,  true,  false, false, 7},
     "Title..."},
    {{"txtMood",         20,  532, 205, 26, true,  true,  false, false, 9},
     "Energetic, moody, carefree..."},
    {{"txtAudience",     245, 532, 205, 26, true,  true,  false, false, 11},
     "Target mood, fans, or niche..."},
    {{"txtCallToAction", 20,  588, 430, 26, true,  true,  false, false, 13},
     "Subscribe, pre-save, share..."},
    {{"txtGenres",       20,  468, 430, 26, true,  true,  false, false, 27},
     "Genres..."},
};

// Text, background colour, text colour; TabStop, AllowStyledText, AllowFocusRing, AllowTabs,
// AllowSpellChecking; MouseDown handler.
constexpr TextAreaValues kTextAreas[] = {
    {{"txtDescription",    20,  154, 430, 115, true,  true,  false, false, 5},
     "Hook, story, line...", 0xFFFFFF, 0x555555,
     false, false, true,  true,  true,  &winMain::txtDescription_MouseDown},
    {{"txtTikTokHashtags", 468, 94,  462, 302, false, true,  true,  false, 20},
     nullptr, 0xF3FFF3, 0x000000,
     false, false, false, true,  true,  nullptr},
    {{"txtYouTubeRuda",    472, 434, 462, 292, false, false, true,  false, 23},
     nullptr, 0xFFFFFF, 0x000000,
     false, false, false, true,  false, nullptr},
    {{"txtKeywords",       20,  303, 430, 131, true,  true,  false, false, 25},
     "Enter keywords, key phrase, and/or key line...", 0xFFFFFF, 0x555555,
     true,  true,  true,  false, true,  &winMain::txtKeywords_MouseDown},
};

// Caption, visual state (0 off, 1 on).
constexpr CheckBoxValues kCheckBoxes[] = {
    {{"chkIncludeHooks",   20, 624, 260, 20, true, true, false, false, 14},
     "Include hook-style hashtags", 0},
    {{"chkBoostCommunity", 20, 652, 280, 20, true, true, false, false, 15},
     "Highlight fan communities / trends", 1},
};

// Caption, font size, fill colour, line colour, Pressed handler.
constexpr CustomButtonValues kCustomButtons[] = {
    {{"btnCopyTikTok",    890, 68,  70,  22, false, true, true,  false, 30},
     "Copy", 11, 0xD9FFFF, 0x0000FF, &winMain::btnCopyTikTok_Pressed},
    {{"btnCopyYouTube",   890, 408, 70,  22, false, true, true,  false, 31},
     "Copy", 11, 0xD9FFFF, 0x0000FF, &winMain::btnCopyYouTube_Pressed},
    {{"btnGenerateAI",    242, 696, 210, 32, true,  true, false, false, 32},
     "AI boost", 12, 0xD9FFFF, 0x0000FF, &winMain::btnGenerateAI_Pressed},
    {{"btnGenerateQuick", 20,  696, 210, 32, true,  true, false, false, 33},
     "Quick build hashtags + tags", 12, 0xD9FFFF, 0x0000FF, &winMain::btnGenerateQuick_Pressed},
    {{"btnSaveToFile",    851, 738, 109, 29, false, true, true,  false, 34},
     "Save To File", 12, 0xD9FFD9, 0x008000, &winMain::btnSaveToFile_Pressed},
};
// clang-format on

// The row of the table that holds the named control.
template <typename Values, std::size_t N>
const Values& RowOf(const Values (&table)[N], const char* name) {
    // A linear scan of a table of at most 13 rows, done once per control created.
    for (const Values& row : table) {
        // Exact, case-sensitive comparison; if two rows carried the same name, the first would
        // always be returned and the second ignored.
        if (std::strcmp(row.place.name, name) == 0) return row;
    }
    // Thrown before the caller has added anything, so a name with no row leaves no half-made
    // control, though every later creation in _CreateControls0 is skipped.
    throw KeyNotFoundException(
        QStringLiteral("No designer values for \"%1\"").arg(QString::fromLatin1(name)));
}

// The service client is not a widget and has no table row: it is made, constructed, added as
// "Groq", given its settings and then bound to the window's two response handlers.
void Create_Groq(winMain& window) {
    // Held in a unique_ptr so that an exception from Constructor or _AddControl deletes the
    // half-made object.
    std::unique_ptr<winMain::_wrapper_Groq> groq(window.__New<winMain::_wrapper_Groq>());
    // Constructor runs before the object is added, so the window never lists a client that has not
    // been constructed.
    groq->Constructor();
    // The name "Groq" is the key every later ControlAs<GroqAPI> lookup in this function uses; both
    // must stay the same string.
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
    // The lambda keeps a reference to the window, not a copy, and forwards the sender, kind and
    // JSON data unchanged to Groq_ResponseReceived.
    window.ControlAs<GroqAPI>(QStringLiteral("Groq"))
        ->ResponseReceived.Bind([&window](GroqAPI& sender, const QString& kind, JSONItem data) {
            // Whatever the window handler does, the client sees only this call; the lambda itself
            // returns nothing.
            window.Groq_ResponseReceived(sender, kind, data);
        });
    // Failures are bound separately and forward the request URL, the numeric status and the
    // response body to Groq_ErrorReceived.
    window.ControlAs<GroqAPI>(QStringLiteral("Groq"))
        ->ErrorReceived.Bind(
            [&window](GroqAPI& sender, const QString& url, qint64 status, const QString& body) {
                window.Groq_ErrorReceived(sender, url, status, body);
            });
}

// The only popup menu, so its values are written inline rather than through a table and a per-kind
// function.
void Create_popupVideoType(winMain& window) {
    AddNew<DesktopPopupMenu>(window, QStringLiteral("popupVideoType"));
    // Index -2147483648 here is the same value as kNoArrayIndex; SelectedRowIndex -1 means the
    // popup starts with no row chosen.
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
    // Bound only after the batch, so setting SelectedRowIndex during creation cannot reach
    // popupVideoType_SelectionChanged.
    window.ControlAs<DesktopPopupMenu>(QStringLiteral("popupVideoType"))
        ->SelectionChanged.Bind([&window](DesktopPopupMenu& popup, const DesktopMenuItem& row) {
            // The popup and the chosen row are passed on, though the handler in the form handlers
            // ignores both and calls UpdateSelectedVideoType.
            window.popupVideoType_SelectionChanged(popup, row);
        });
}

// Looks up the label's row, adds the label, sets its text colour, then applies its full settings
// list; labels get no handler.
void CreateLabel(winMain& window, const char* controlName) {
    // The row is looked up before the label is made, so an unknown name throws with nothing added.
    const LabelValues& v = RowOf(kLabels, controlName);
    const Place& p = v.place;
    // Taken from the row rather than from controlName; RowOf has already matched the two byte for
    // byte, so they are equal.
    const QString name = QString::fromLatin1(p.name);
    AddNew<DesktopLabel>(window, name);
    // Set directly on the label before the batch; the batch itself carries no text colour for
    // labels.
    window.ControlAs<DesktopLabel>(name)->SetTextColor(Rgb(v.textColor));
    // TabStop is false for every label, so the tab indices in kLabels order them but do not make
    // them tab stops.
    _SetProperties(window.ControlAs<DesktopLabel>(name), {
                                                             {"Name", name},
                                                             {"Index", kNoArrayIndex},
                                                             {"Left", p.left},
                                                             {"Top", p.top},
                                                             {"Width", p.width},
                                                             {"Height", p.height},
                                                             {"LockLeft", p.lockLeft},
                                                             {"LockTop", p.lockTop},
                                                             {"LockRight", p.lockRight},
                                                             {"LockBottom", p.lockBottom},
                                                             {"TabIndex", p.tabIndex},
                                                             {"TabPanelIndex", qint64(0)},
                                                             {"TabStop", false},
                                                             {"AllowAutoDeactivate", true},
                                                             {"Enabled", true},
                                                             {"Tooltip", QString()},
                                                             {"Multiline", false},
                                                             {"Selectable", false},
                                                             {"TextAlignment", qint64(0)},
                                                             {"Transparent", v.transparent},
                                                             {"Text", TextOf(v.text)},
                                                             {"Visible", true},
                                                             {"Bold", v.bold},
                                                             {"Italic", false},
                                                             {"FontName", QStringLiteral("System")},
                                                             {"Underline", false},
                                                             {"FontSize", v.fontSize},
                                                             {"FontUnit", quint8(0)},
                                                         });
}

// Every text field shares a white background, black text and a 14-point font, and differs only in
// place and hint.
void CreateTextField(winMain& window, const char* controlName) {
    const TextFieldValues& v = RowOf(kTextFields, controlName);
    const Place& p = v.place;
    const QString name = QString::fromLatin1(p.name);
    AddNew<DesktopTextField>(window, name);
    // Both colours are constants here, not table values: changing one field's colour means adding
    // a column to TextFieldValues.
    window.ControlAs<DesktopTextField>(name)->SetBackgroundColor(Rgb(0xFFFFFF));
    window.ControlAs<DesktopTextField>(name)->SetTextColor(Rgb(0x000000));
    // No handler is bound for text fields, so no event of theirs reaches the window from this
    // code.
    _SetProperties(window.ControlAs<DesktopTextField>(name),
                   {
                       {"Name", name},
                       {"Index", kNoArrayIndex},
                       {"Left", p.left},
                       {"Top", p.top},
                       {"Width", p.width},
                       {"Height", p.height},
                       {"LockLeft", p.lockLeft},
                       {"LockTop", p.lockTop},
                       {"LockRight", p.lockRight},
                       {"LockBottom", p.lockBottom},
                       {"TabIndex", p.tabIndex},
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
                       {"Hint", TextOf(v.hint)},
                       {"Text", QString()},
                       {"AllowTabs", false},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", false},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                   });
}

// Colours, five flags, the initial text and an optional MouseDown handler come from the row; the
// rest of the list is shared by all four areas.
void CreateTextArea(winMain& window, const char* controlName) {
    const TextAreaValues& v = RowOf(kTextAreas, controlName);
    const Place& p = v.place;
    const QString name = QString::fromLatin1(p.name);
    AddNew<DesktopTextArea>(window, name);
    // Background and text colours go in before the batch; an input row gets its grey placeholder
    // colour here.
    window.ControlAs<DesktopTextArea>(name)->SetBackgroundColor(Rgb(v.backgroundColor));
    window.ControlAs<DesktopTextArea>(name)->SetTextColor(Rgb(v.textColor));
    // Every area is multiline with a vertical and no horizontal scrollbar; the result panes get a
    // null Text because their rows carry no text.
    _SetProperties(window.ControlAs<DesktopTextArea>(name),
                   {
                       {"Name", name},
                       {"Index", kNoArrayIndex},
                       {"Left", p.left},
                       {"Top", p.top},
                       {"Width", p.width},
                       {"Height", p.height},
                       {"LockLeft", p.lockLeft},
                       {"LockTop", p.lockTop},
                       {"LockRight", p.lockRight},
                       {"LockBottom", p.lockBottom},
                       {"TabIndex", p.tabIndex},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", v.tabStop},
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
                       {"AllowStyledText", v.allowStyledText},
                       {"Transparent", false},
                       {"AllowFocusRing", v.allowFocusRing},
                       {"Visible", true},
                       {"Bold", false},
                       {"Italic", false},
                       {"FontName", QStringLiteral("System")},
                       {"FontSize", float(14)},
                       {"FontUnit", quint8(0)},
                       {"Underline", false},
                       {"Text", TextOf(v.text)},
                       {"AllowTabs", v.allowTabs},
                       {"TextAlignment", qint64(0)},
                       {"AllowSpellChecking", v.allowSpellChecking},
                       {"MaximumCharactersAllowed", qint64(0)},
                       {"ValidationMask", QString()},
                       {"ReadOnly", false},
                       {"UnicodeMode", qint64(1)},
                   });
    // Only txtDescription and txtKeywords carry a handler; for the two result panes the pointer is
    // null and MouseDown stays unbound.
    if (v.mouseDown) {
        // The member pointer is copied into the lambda and the window is captured by reference, so
        // each click calls that handler on this window.
        window.ControlAs<DesktopTextArea>(name)->MouseDown.Bind(
            [&window, handler = v.mouseDown](DesktopTextArea& area, int x, int y) {
                // The handler's bool is returned to the area unchanged; both input handlers answer
                // false.
                return (window.*handler)(area, x, y);
            });
    }
}

// A check box gets only its batch: it has no colours set in code and no handler bound, so its
// state is read elsewhere when needed.
void CreateCheckBox(winMain& window, const char* controlName) {
    const CheckBoxValues& v = RowOf(kCheckBoxes, controlName);
    const Place& p = v.place;
    const QString name = QString::fromLatin1(p.name);
    AddNew<DesktopCheckBox>(window, name);
    // Caption and VisualState come from the row; font size 12 is shared by both boxes.
    _SetProperties(window.ControlAs<DesktopCheckBox>(name),
                   {
                       {"Name", name},
                       {"Index", kNoArrayIndex},
                       {"Left", p.left},
                       {"Top", p.top},
                       {"Width", p.width},
                       {"Height", p.height},
                       {"LockLeft", p.lockLeft},
                       {"LockTop", p.lockTop},
                       {"LockRight", p.lockRight},
                       {"LockBottom", p.lockBottom},
                       {"TabIndex", p.tabIndex},
                       {"TabPanelIndex", qint64(0)},
                       {"TabStop", false},
                       {"AllowAutoDeactivate", true},
                       {"Enabled", true},
                       {"Tooltip", QString()},
                       {"Caption", TextOf(v.caption)},
                       {"VisualState", v.visualState},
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

// The custom buttons keep their colours in the light and the dark appearance alike
// (SeparateDarkModeStyle off), so the dark-appearance colours below are carried but unused.
void CreateCustomButton(winMain& window, const char* controlName) {
    // As with the other kinds, the row is looked up before anything is added, so a bad name adds
    // no button.
    const CustomButtonValues& v = RowOf(kCustomButtons, controlName);
    const Place& p = v.place;
    const QString name = QString::fromLatin1(p.name);
    AddNew<DesktopCustomButton>(window, name);
    // Bold is on for every button, and the fill and line colours fan out into the light-appearance
    // colour settings.
    _SetProperties(window.ControlAs<DesktopCustomButton>(name),
                   {
                       {"Name", name},
                       {"Index", kNoArrayIndex},
                       {"Left", p.left},
                       {"Top", p.top},
                       {"Width", p.width},
                       {"Height", p.height},
                       {"LockLeft", p.lockLeft},
                       {"LockTop", p.lockTop},
                       {"LockRight", p.lockRight},
                       {"LockBottom", p.lockBottom},
                       {"TabPanelIndex", qint64(0)},
                       {"TabIndex", p.tabIndex},
                       {"TabStop", false},
                       {"InitialParent", QString()},
                       {"Visible", true},
                       {"Tooltip", QString()},
                       {"Enabled", true},
                       {"Caption", TextOf(v.caption)},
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
                       {"FontSize", v.fontSize},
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
                       {"ButtonColor", Rgb(v.fillColor)},
                       {"DisabledButtonColor", Rgb(0xB0B0B0)},
                       {"ButtonDownColor", Rgb(v.fillColor)},
                       {"TextColor", Rgb(0x000000)},
                       {"DisabledTextColor", Rgb(0xE0E0E0)},
                       {"SplitLineColor", Rgb(v.lineColor)},
                       {"UseSystemFocusColor", true},
                       {"FocusColor", Rgb(v.fillColor)},
                       {"ButtonHoverColor", Rgb(v.fillColor)},
                       {"BorderColor", Rgb(v.lineColor)},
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
    // Bound unconditionally after the batch; each button's Pressed goes to the member function
    // named in its row, with the window captured by reference.
    window.ControlAs<DesktopCustomButton>(name)->Pressed.Bind(
        [&window, handler = v.pressed](DesktopCustomButton& button) { (window.*handler)(button); });
}

}  // namespace

// Thirty of the window's objects are created here in a fixed order; each name must have a row in
// its kind's table, or RowOf throws and the objects after it are never made.
void winMain::_CreateControls0() {
    // The service client comes first, before any control that can trigger a request.
    Create_Groq(*this);
    // Creation order is not tab order: TabIndex comes from each row, so the three heading labels
    // take indices 0, 1 and 2 while the popup after them takes 3.
    CreateLabel(*this, "lblHeading");
    CreateLabel(*this, "lblSubheading");
    CreateLabel(*this, "lblVideoType");
    // Created between lblVideoType and lblDescription, which matches its tab index 3 between
    // theirs, 2 and 4.
    Create_popupVideoType(*this);
    CreateLabel(*this, "lblDescription");
    CreateTextArea(*this, "txtDescription");
    CreateLabel(*this, "lblKeywords");
    // txtTitle follows lblKeywords here but has tab index 7, after lblKeywords' 6 and before
    // lblMood's 8.
    CreateTextField(*this, "txtTitle");
    CreateLabel(*this, "lblMood");
    CreateTextField(*this, "txtMood");
    CreateLabel(*this, "lblAudience");
    CreateTextField(*this, "txtAudience");
    CreateLabel(*this, "lblCallToAction");
    CreateTextField(*this, "txtCallToAction");
    CreateCheckBox(*this, "chkIncludeHooks");
    CreateCheckBox(*this, "chkBoostCommunity");
    CreateLabel(*this, "lblTikTok");
    // The TikTok result pane follows its heading label; with no handler and no text it starts
    // empty.
    CreateTextArea(*this, "txtTikTokHashtags");
    CreateLabel(*this, "lblYouTube");
    CreateTextArea(*this, "txtYouTubeRuda");
    CreateLabel(*this, "lblStatus");
    // txtKeywords is created late, after lblStatus, yet it is the only area with TabStop on; its
    // tab index 25 comes from its row.
    CreateTextArea(*this, "txtKeywords");
    CreateLabel(*this, "lbltitle");
    CreateTextField(*this, "txtGenres");
    CreateLabel(*this, "lblGenre");
    CreateCustomButton(*this, "btnCopyTikTok");
    CreateCustomButton(*this, "btnCopyYouTube");
    CreateCustomButton(*this, "btnGenerateAI");
    // The quick build button is the fifth object of its kind here counting both Copy buttons and
    // the AI button; btnSaveToFile is created separately.
    CreateCustomButton(*this, "btnGenerateQuick");
}

// The thirty-first object, the Save To File button, created on its own through the same
// table-driven path as the other buttons.
void winMain::_CreateControls1() { CreateCustomButton(*this, "btnSaveToFile"); }
