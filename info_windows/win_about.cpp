/*
 * Builds the About window and answers its buttons. _Layout sets the window's own size and frame,
 * and CreateControls makes the labels, the two bevel buttons for the web site and the licence, the
 * OK button and the donation image, binding each clickable one's Pressed event to its handler.
 * Event_Opening then fills in the program name, the version read from the App object, and the
 * credits. The web site and donation handlers both go through OpenMakerAddress, which reads an
 * address from the settings and opens it only if it passes a strict https check. BuildClassRecord
 * describes the class under kClassName: its member names, its four window events, and Opening as
 * its default event.
 */
#include "info_windows/win_about.h"

#include <QUrl>

#include "app/app.h"
#include "info_windows/win_license.h"
#include "info_windows/window_support.h"
#include "platform/desktop_bevel_button.h"
#include "platform/desktop_image_viewer.h"
#include "platform/desktop_label.h"
#include "platform/desktop_services.h"
#include "platform/exceptions.h"
#include "platform/settings.h"

namespace {

// Opens the maker's page named by the settings key. The address comes from a file the user can
// edit, so only a well-formed https:// address reaches the browser; anything else (a local
// file, a script, plain http) is refused with a message instead of being opened.
void OpenMakerAddress(const char* key, const char* fallback, const QString& what) {
    // When the settings name no address, the built-in fallback is used. Trimming means spaces
    // around the value in the file do not make it fail the check below.
    const QString address = Settings::ReadText(key, QString::fromLatin1(fallback)).trimmed();
    // StrictMode makes QUrl mark an address with invalid characters or malformed percent-encoding
    // as invalid rather than repairing it, so isValid() rejects it.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty()) {
        QString shown = address;
        // A long value is cut before it is shown. For example, a 300-character address appears as
        // its first 120 characters followed by "...".
        if (shown.size() > 120) shown = shown.left(120) + QStringLiteral("...");
        // The message names both the key and the settings file path, so the user can find and
        // correct the value.
        MessageBox(QStringLiteral("The %1 address \"%2\" was not opened: only https:// addresses "
                                  "are allowed. Correct the key %3 in the settings file %4.")
                       .arg(what, shown, QString::fromLatin1(key), Settings::FilePath()));
        return;
    }
    // Only an address that passed every check gets here. It is handed on in its fully
    // percent-encoded form.
    ShowURL(url.toString(QUrl::FullyEncoded));
}

}  // namespace

winAbout::winAbout() : DesktopWindow(QString::fromLatin1(kClassName)) {}

winAbout::~winAbout() = default;

winAbout* winAbout::Instance() { return WindowInstance<winAbout>(); }

bool winAbout::IsEventImplemented(const QString& eventName) {
    return ClassRecords::ClassImplementsEvent<winAbout>(eventName);
}

// The name list holds all 16 members the header declares: the layout and event methods, the eight
// accessors and the four handlers. Events names the window events without their Event_ prefix.
ClassRecord winAbout::BuildClassRecord() {
    ClassRecord record =
        SubclassRecord(QString::fromLatin1(kClassName),
                       {"_Layout", "CreateControls", "lblAppName", "lblVersion", "lblCredits",
                        "btnWebSite", "imgDonate", "lblDonate", "btnLicense", "Button1",
                        "btnWebSite_Pressed", "imgDonate_Pressed", "btnLicense_Pressed",
                        "Button1_Pressed", "Event_Closing", "Event_Opening"});
    record.Events = {QStringLiteral("Closing"), QStringLiteral("CreateControls"),
                     QStringLiteral("Opening"), QStringLiteral("_Layout")};
    record.Attributes = {{QStringLiteral("DefaultEvent"), QStringLiteral("Opening")}};
    return record;
}

void winAbout::_Layout() {
    SetBackgroundColor(QColor(0xFF, 0xFF, 0xFF));
    // The window is 440 by 372 and cannot be resized. The controls keep a 20-pixel margin on each
    // side, since each row ends at x 420: for example OK runs from 340 to 420. "Visible" false
    // makes the window start hidden.
    _SetProperties(this, {{"Width", qint64(440)},
                          {"Height", qint64(372)},
                          {"Type", qint64(1)},
                          {"Title", QStringLiteral("About Tarnwick Vadod Aved")},
                          {"HasCloseButton", true},
                          {"HasMaximizeButton", false},
                          {"HasMinimizeButton", false},
                          {"HasFullScreenButton", false},
                          {"HasTitleBar", true},
                          {"Resizeable", false},
                          {"FullScreen", false},
                          {"DefaultLocation", qint64(2)},
                          {"Visible", false},
                          {"HasBackgroundColor", false}});
}

void winAbout::CreateControls() {
    // This runs before any control is made, so it comes ahead of the donation image's "Image"
    // property being set.
    EnsureProgramResources();

    // Each object is made, added under its name, then looked up by that name for its settings
    // and handlers, so a name that does not match fails here and not at first use.
    _AddControl(QStringLiteral("lblAppName"), __New<DesktopLabel>());
    // The name label's text starts empty and is filled in by Event_Opening, so the shown name
    // always comes from kProgramName.
    _SetProperties(ControlAs<DesktopLabel>(QStringLiteral("lblAppName")),
                   {{"Left", qint64(20)},
                    {"Top", qint64(20)},
                    {"Width", qint64(400)},
                    {"Height", qint64(30)},
                    {"FontName", QStringLiteral("System")},
                    {"FontSize", 20.0},
                    {"Bold", true},
                    {"TextAlignment", qint64(2)},
                    {"Transparent", true},
                    {"Text", QString()}});

    _AddControl(QStringLiteral("lblVersion"), __New<DesktopLabel>());
    // Selectable lets the user select the version text, for example to copy it. The text itself is
    // set when the window opens.
    _SetProperties(ControlAs<DesktopLabel>(QStringLiteral("lblVersion")),
                   {{"Left", qint64(20)},
                    {"Top", qint64(54)},
                    {"Width", qint64(400)},
                    {"Height", qint64(20)},
                    {"FontName", QStringLiteral("System")},
                    {"FontSize", 12.0},
                    {"TextAlignment", qint64(2)},
                    {"Transparent", true},
                    {"Selectable", true},
                    {"Text", QString()}});

    _AddControl(QStringLiteral("lblCredits"), __New<DesktopLabel>());
    // Multiline and a 70-pixel height give room for the four newline-separated lines that
    // Event_Opening writes.
    _SetProperties(ControlAs<DesktopLabel>(QStringLiteral("lblCredits")),
                   {{"Left", qint64(20)},
                    {"Top", qint64(86)},
                    {"Width", qint64(400)},
                    {"Height", qint64(70)},
                    {"FontName", QStringLiteral("System")},
                    {"FontSize", 11.0},
                    {"Multiline", true},
                    {"TextAlignment", qint64(2)},
                    {"Transparent", true},
                    {"Text", QString()}});

    _AddControl(QStringLiteral("btnWebSite"), __New<DesktopBevelButton>());
    auto* webSite = ControlAs<DesktopBevelButton>(QStringLiteral("btnWebSite"));
    _SetProperties(webSite,
                   {{"Left", qint64(110)},
                    {"Top", qint64(166)},
                    {"Width", qint64(220)},
                    {"Height", qint64(26)},
                    {"Caption", QStringLiteral("Visit the Tarnwick Software web site")},
                    {"Tooltip", QStringLiteral("Opens the maker's web site in your browser")}});
    // The lambda captures this, so a press runs the handler on this window. The button is passed
    // through but the handler does not use it.
    webSite->Pressed.Bind([this](DesktopBevelButton& b) { btnWebSite_Pressed(b); });

    _AddControl(QStringLiteral("imgDonate"), __New<DesktopImageViewer>());
    auto* donate = ControlAs<DesktopImageViewer>(QStringLiteral("imgDonate"));
    _SetProperties(donate,
                   {{"Left", qint64(110)},
                    {"Top", qint64(206)},
                    {"Width", qint64(220)},
                    {"Height", qint64(72)},
                    {"Image", QStringLiteral("DonatePayPal")},
                    {"Tooltip", QStringLiteral("Opens the donation page in your browser")}});
    // The pointing-hand cursor shows that the image can be clicked, since it has no button frame
    // of its own.
    donate->setCursor(Qt::PointingHandCursor);
    donate->Pressed.Bind([this](DesktopImageViewer& v) { imgDonate_Pressed(v); });

    _AddControl(QStringLiteral("lblDonate"), __New<DesktopLabel>());
    // The image ends at y 278 (206 + 72), so this label sits 6 pixels below it.
    _SetProperties(ControlAs<DesktopLabel>(QStringLiteral("lblDonate")),
                   {{"Left", qint64(20)},
                    {"Top", qint64(284)},
                    {"Width", qint64(400)},
                    {"Height", qint64(20)},
                    {"FontName", QStringLiteral("System")},
                    {"FontSize", 11.0},
                    {"TextAlignment", qint64(2)},
                    {"Transparent", true},
                    {"Text", QStringLiteral("Free to use. A donation keeps it going.")}});

    _AddControl(QStringLiteral("btnLicense"), __New<DesktopBevelButton>());
    auto* license = ControlAs<DesktopBevelButton>(QStringLiteral("btnLicense"));
    _SetProperties(license, {{"Left", qint64(20)},
                             {"Top", qint64(326)},
                             {"Width", qint64(150)},
                             {"Height", qint64(28)},
                             {"Caption", QStringLiteral("License Agreement")}});
    license->Pressed.Bind([this](DesktopBevelButton& b) { btnLicense_Pressed(b); });

    _AddControl(QStringLiteral("Button1"), __New<DesktopBevelButton>());
    auto* ok = ControlAs<DesktopBevelButton>(QStringLiteral("Button1"));
    _SetProperties(ok, {{"Left", qint64(340)},
                        {"Top", qint64(326)},
                        {"Width", qint64(80)},
                        {"Height", qint64(28)},
                        {"Caption", QStringLiteral("OK")},
                        {"Default", true}});
    ok->Pressed.Bind([this](DesktopBevelButton& b) { Button1_Pressed(b); });
}

// The App object is checked first, so when there is none the exception is thrown before any label
// changes. Each chained arg() fills the next placeholder, so versions 2, 1 and 0 give "Version
// 2.1.0".
void winAbout::Event_Opening() {
    App* app = App::Instance();
    if (!app) throw NilObjectException(QStringLiteral("There is no application object"));
    lblAppName()->SetText(QString::fromLatin1(kProgramName));
    lblVersion()->SetText(QStringLiteral("Version %1.%2.%3")
                              .arg(app->MajorVersion())
                              .arg(app->MinorVersion())
                              .arg(app->BugVersion()));
    lblCredits()->SetText(
        QStringLiteral("Made by Tarnwick Software.\n"
                       "TikTok hashtags and YouTube tags by local rules,\n"
                       "or with the AI chat service of your choice.\n"
                       "Built with Qt."));
}

// OK only hides this window. Closing it instead hands the window and its class name to
// ForgetInstance.
void winAbout::Event_Closing() { ForgetInstance(this, kClassName); }

// Each accessor looks its control up by name on every call rather than keeping a pointer.
DesktopLabel* winAbout::lblAppName() const {
    return ControlAs<DesktopLabel>(QStringLiteral("lblAppName"));
}
DesktopLabel* winAbout::lblVersion() const {
    return ControlAs<DesktopLabel>(QStringLiteral("lblVersion"));
}
DesktopLabel* winAbout::lblCredits() const {
    return ControlAs<DesktopLabel>(QStringLiteral("lblCredits"));
}
DesktopBevelButton* winAbout::btnWebSite() const {
    return ControlAs<DesktopBevelButton>(QStringLiteral("btnWebSite"));
}
DesktopImageViewer* winAbout::imgDonate() const {
    return ControlAs<DesktopImageViewer>(QStringLiteral("imgDonate"));
}
DesktopLabel* winAbout::lblDonate() const {
    return ControlAs<DesktopLabel>(QStringLiteral("lblDonate"));
}
DesktopBevelButton* winAbout::btnLicense() const {
    return ControlAs<DesktopBevelButton>(QStringLiteral("btnLicense"));
}
DesktopBevelButton* winAbout::Button1() const {
    return ControlAs<DesktopBevelButton>(QStringLiteral("Button1"));
}

void winAbout::btnWebSite_Pressed(DesktopBevelButton&) {
    // Both address handlers differ only in the settings key, the fallback address and the word
    // used in the refusal message.
    OpenMakerAddress(Settings::kMakerWebSite, kDefaultWebSite, QStringLiteral("web site"));
}

void winAbout::imgDonate_Pressed(DesktopImageViewer&) {
    OpenMakerAddress(Settings::kMakerDonation, kDefaultDonation, QStringLiteral("donation page"));
}

// The licence opens in its own window, through that window's Instance().
void winAbout::btnLicense_Pressed(DesktopBevelButton&) { ShowWindow(winLicense::Instance()); }

// The About window is reused: OK hides it and the next Help > About shows it again.
void winAbout::Button1_Pressed(DesktopBevelButton&) { hide(); }
