/*
 * Defines the main window's life cycle and its lookup layer. IsEventImplemented answers from the
 * Events list of a class record that ClassRecords builds once. _Layout applies the window's
 * designer properties as one batch, and CreateControls runs its two halves in order. Opening fills
 * the video-type popup, resets the busy state and loads the API key. Controls and menu entries are
 * not stored as members: on every call, each accessor passes its own name to ControlAs or to the
 * menu bar's _Lookup.
 */
#include "main_window/win_main.h"

#include "ai/client/groq_api.h"
#include "app/app.h"
#include "app/main_menu_bar.h"
#include "platform/desktop_check_box.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_menu.h"
#include "platform/desktop_popup_menu.h"
#include "platform/desktop_services.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "tagging/text_rules.h"

// The base gets kClassName, the same string that BuildClassRecord and IsEventImplemented use as
// the record's name.
winMain::winMain() : DesktopWindow(QString::fromLatin1(kClassName)) {}

winMain::~winMain() = default;

winMain* winMain::Instance() { return WindowInstance<winMain>(); }

// The answer comes only from the Events list in BuildClassRecord, not from which Event_ methods
// exist. The first call builds the record.
bool winMain::IsEventImplemented(const QString& eventName) {
    return ClassRecords::ClassImplementsEvent<winMain>(eventName);
}

ClassRecord winMain::BuildClassRecord() {
    // These names are plain data. Renaming a control or method without renaming its entry here
    // leaves the record out of step with the class.
    const char* own[] = {"_Layout",
                         "CreateControls",
                         "_CreateControls0",
                         "_CreateControls1",
                         "Groq",
                         "lblHeading",
                         "lblSubheading",
                         "lblVideoType",
                         "popupVideoType",
                         "lblDescription",
                         "txtDescription",
                         "lblKeywords",
                         "txtTitle",
                         "lblMood",
                         "txtMood",
                         "lblAudience",
                         "txtAudience",
                         "lblCallToAction",
                         "txtCallToAction",
                         "chkIncludeHooks",
                         "chkBoostCommunity",
                         "lblTikTok",
                         "txtTikTokHashtags",
                         "lblYouTube",
                         "txtYouTubeRuda",
                         "lblStatus",
                         "txtKeywords",
                         "lbltitle",
                         "txtGenres",
                         "lblGenre",
                         "btnCopyTikTok",
                         "btnCopyYouTube",
                         "btnGenerateAI",
                         "btnGenerateQuick",
                         "btnSaveToFile",
                         "Groq_ResponseReceived",
                         "Groq_ErrorReceived",
                         "popupVideoType_SelectionChanged",
                         "txtDescription_MouseDown",
                         "txtKeywords_MouseDown",
                         "btnCopyTikTok_Pressed",
                         "btnCopyYouTube_Pressed",
                         "btnGenerateAI_Pressed",
                         "btnGenerateQuick_Pressed",
                         "btnSaveToFile_Pressed",
                         "HelpMenu",
                         "HelpLicenseAgreement",
                         "HelpAbout",
                         "UntitledSeparator",
                         "HelpUserGuide",
                         "EditMenu",
                         "EditSelectAll",
                         "EditSeparator2",
                         "EditClear",
                         "EditPaste",
                         "EditCopy",
                         "EditCut",
                         "EditSeparator1",
                         "EditUndo",
                         "FileMenu",
                         "FileQuit",
                         "AddMenuHandlers",
                         "Event_Closing",
                         "Event_Opening",
                         "_HelpAbout_Action",
                         "_HelpLicenseAgreement_Action",
                         "_HelpUserDocumentation_Action",
                         "SaveRudaFile"};
    QStringList ownOperations;
    // Each entry is read with fromLatin1, so entries must stay Latin-1 text.
    for (const char* name : own) ownOperations << QString::fromLatin1(name);
    ClassRecord record = SubclassRecord(QString::fromLatin1(kClassName), ownOperations);
    record.StateFields = {QStringLiteral("mAIRetryCount"),      QStringLiteral("mAwaitingAI"),
                          QStringLiteral("mCachedGroqKey"),     QStringLiteral("mIsBusy"),
                          QStringLiteral("mSelectedVideoType"), QStringLiteral("mVideoTypeKey")};
    // Only these five names answer true in IsEventImplemented. Event_Opening and Event_Closing
    // appear under their event names, Opening and Closing, without the prefix.
    record.Events = {QStringLiteral("AddMenuHandlers"), QStringLiteral("Closing"),
                     QStringLiteral("CreateControls"), QStringLiteral("Opening"),
                     QStringLiteral("_Layout")};
    // DefaultEvent names Opening. The two _CreateControls halves each get a Hidden attribute with
    // an empty value.
    record.Attributes = {{QStringLiteral("DefaultEvent"), QStringLiteral("Opening")},
                         {QStringLiteral("_CreateControls0.Hidden"), QString()},
                         {QStringLiteral("_CreateControls1.Hidden"), QString()}};
    return record;
}

void winMain::_Layout() {
    SetBackgroundColor(QColor(0xFF, 0xFF, 0xFF));
    SetMenuBar(MainMenuBar::Instance());
    // All settings go through one _SetProperties batch, so EndSettings runs once after them. A
    // name the window does not accept raises KeyNotFoundException and leaves the earlier settings
    // applied.
    _SetProperties(this, {{"Width", qint64(980)},
                          {"Height", qint64(778)},
                          {"MinimumWidth", qint64(820)},
                          {"MinimumHeight", qint64(480)},
                          {"MaximumWidth", qint64(32000)},
                          {"MaximumHeight", qint64(32000)},
                          {"Type", qint64(0)},
                          {"Title", QStringLiteral("Tarnwick Vadod Aved")},
                          {"HasCloseButton", true},
                          {"HasMaximizeButton", false},
                          {"HasMinimizeButton", true},
                          {"HasFullScreenButton", false},
                          {"HasTitleBar", true},
                          {"Resizeable", false},
                          {"FullScreen", false},
                          {"DefaultLocation", qint64(2)},
                          {"Visible", true},
                          {"HasBackgroundColor", false}});
}

void winMain::CreateControls() {
    // The first half always runs before the second, on every call.
    _CreateControls0();
    _CreateControls1();
}

void winMain::Event_Opening() {
    // The popup is filled first and then given focus. SetBusyState(false, ...) enables both
    // Generate buttons and shows "Ready for input".
    PopulateVideoTypes();
    popupVideoType()->setFocus();
    SetBusyState(false, QStringLiteral("Ready for input"));
    LoadGroqApiKey();
}

// Closing the main window ends the program with status 0. When no App object exists,
// DesktopServices quits instead.
void winMain::Event_Closing() {
    if (App* app = App::Instance()) {
        app->Quit(0);
    } else {
        DesktopServices::Current().Quit(0);
    }
}

void winMain::SetBusyState(bool busy, const QString& message) {
    // The flag and both Generate buttons change together, so the buttons are disabled exactly
    // while mIsBusy is true.
    mIsBusy = busy;
    btnGenerateQuick()->SetEnabled(!busy);
    btnGenerateAI()->SetEnabled(!busy);
    QString text = message;
    // A blank message falls back by state: SetBusyState(true, "") shows "Working...", and
    // SetBusyState(false, "") shows "Ready".
    if (IsBlank(message)) {
        text = busy ? QStringLiteral("Working...") : QStringLiteral("Ready");
    }
    lblStatus()->SetText(text);
}

// Object accessors.
GroqAPI* winMain::Groq() const { return ControlAs<GroqAPI>(QStringLiteral("Groq")); }

// Each expansion defines one accessor that passes the stringised accessor name to ControlAs. Name
// must therefore match the name the control was added under exactly, case included.
#define RUDA_ACCESSOR(Class, Name) \
    Class* winMain::Name() const { return ControlAs<Class>(QStringLiteral(#Name)); }
RUDA_ACCESSOR(DesktopLabel, lblHeading)
RUDA_ACCESSOR(DesktopLabel, lblSubheading)
RUDA_ACCESSOR(DesktopLabel, lblVideoType)
RUDA_ACCESSOR(DesktopPopupMenu, popupVideoType)
RUDA_ACCESSOR(DesktopLabel, lblDescription)
RUDA_ACCESSOR(DesktopTextArea, txtDescription)
RUDA_ACCESSOR(DesktopLabel, lblKeywords)
RUDA_ACCESSOR(DesktopTextField, txtTitle)
RUDA_ACCESSOR(DesktopLabel, lblMood)
RUDA_ACCESSOR(DesktopTextField, txtMood)
RUDA_ACCESSOR(DesktopLabel, lblAudience)
RUDA_ACCESSOR(DesktopTextField, txtAudience)
RUDA_ACCESSOR(DesktopLabel, lblCallToAction)
RUDA_ACCESSOR(DesktopTextField, txtCallToAction)
RUDA_ACCESSOR(DesktopCheckBox, chkIncludeHooks)
RUDA_ACCESSOR(DesktopCheckBox, chkBoostCommunity)
RUDA_ACCESSOR(DesktopLabel, lblTikTok)
RUDA_ACCESSOR(DesktopTextArea, txtTikTokHashtags)
RUDA_ACCESSOR(DesktopLabel, lblYouTube)
RUDA_ACCESSOR(DesktopTextArea, txtYouTubeRuda)
RUDA_ACCESSOR(DesktopLabel, lblStatus)
RUDA_ACCESSOR(DesktopTextArea, txtKeywords)
RUDA_ACCESSOR(DesktopLabel, lbltitle)
RUDA_ACCESSOR(DesktopTextField, txtGenres)
RUDA_ACCESSOR(DesktopLabel, lblGenre)
RUDA_ACCESSOR(DesktopCustomButton, btnCopyTikTok)
RUDA_ACCESSOR(DesktopCustomButton, btnCopyYouTube)
RUDA_ACCESSOR(DesktopCustomButton, btnGenerateAI)
RUDA_ACCESSOR(DesktopCustomButton, btnGenerateQuick)
RUDA_ACCESSOR(DesktopCustomButton, btnSaveToFile)
#undef RUDA_ACCESSOR

// Menu-entry accessors.
namespace {
// Throws NilObjectException instead of returning null, both when the window has no menu bar and
// when no entry has the name. The result is never nullptr.
DesktopMenuItem* MenuNode(const winMain& window, const char* name) {
    DesktopMenuBar* bar = window.MenuBar();
    if (!bar) throw NilObjectException(QStringLiteral("The window has no menu bar"));
    DesktopMenuItem* node = bar->_Lookup(QString::fromLatin1(name));
    if (!node)
        throw NilObjectException(
            QStringLiteral("No menu entry named \"%1\"").arg(QString::fromLatin1(name)));
    return node;
}
}  // namespace

// The entry looked up has the stringised accessor name, so the accessor and the menu entry must be
// named alike.
#define RUDA_MENU_ACCESSOR(Name) \
    DesktopMenuItem* winMain::Name() const { return MenuNode(*this, #Name); }
RUDA_MENU_ACCESSOR(HelpMenu)
RUDA_MENU_ACCESSOR(HelpLicenseAgreement)
RUDA_MENU_ACCESSOR(HelpAbout)
RUDA_MENU_ACCESSOR(UntitledSeparator)
RUDA_MENU_ACCESSOR(HelpUserGuide)
RUDA_MENU_ACCESSOR(EditMenu)
RUDA_MENU_ACCESSOR(EditSelectAll)
RUDA_MENU_ACCESSOR(EditSeparator2)
RUDA_MENU_ACCESSOR(EditClear)
RUDA_MENU_ACCESSOR(EditPaste)
RUDA_MENU_ACCESSOR(EditCopy)
RUDA_MENU_ACCESSOR(EditCut)
RUDA_MENU_ACCESSOR(EditSeparator1)
RUDA_MENU_ACCESSOR(EditUndo)
RUDA_MENU_ACCESSOR(FileMenu)
#undef RUDA_MENU_ACCESSOR

DesktopQuitMenuItem* winMain::FileQuit() const {
    // dynamic_cast yields nullptr for an entry of another class, and that is raised as
    // IllegalCastException. A missing entry has already thrown NilObjectException inside MenuNode.
    auto* quit = dynamic_cast<DesktopQuitMenuItem*>(MenuNode(*this, "FileQuit"));
    if (!quit) throw IllegalCastException(QStringLiteral("FileQuit is not a quit entry"));
    return quit;
}
