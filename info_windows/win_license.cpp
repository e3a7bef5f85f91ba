/*
 * Shows the licence agreement as plain, read-only text with an OK button that calls close(). The
 * text is read from the program's resources at :/License.txt each time Event_Opening runs. If it
 * cannot be read, an IOException is thrown instead of showing an empty area. _Layout makes this
 * window visible when it is created, unlike the About window, and BuildClassRecord describes its
 * members and events under kClassName.
 */
#include "info_windows/win_license.h"

#include <QFile>

#include "info_windows/window_support.h"
#include "platform/desktop_bevel_button.h"
#include "platform/desktop_text_area.h"
#include "platform/exceptions.h"

winLicense::winLicense() : DesktopWindow(QString::fromLatin1(kClassName)) {}

winLicense::~winLicense() = default;

winLicense* winLicense::Instance() { return WindowInstance<winLicense>(); }

bool winLicense::IsEventImplemented(const QString& eventName) {
    return ClassRecords::ClassImplementsEvent<winLicense>(eventName);
}

ClassRecord winLicense::BuildClassRecord() {
    ClassRecord record = SubclassRecord(QString::fromLatin1(kClassName),
                                        {"_Layout", "CreateControls", "txtLicense", "btnOK",
                                         "btnOK_Pressed", "Event_Closing", "Event_Opening"});
    record.Events = {QStringLiteral("Closing"), QStringLiteral("CreateControls"),
                     QStringLiteral("Opening"), QStringLiteral("_Layout")};
    record.Attributes = {{QStringLiteral("DefaultEvent"), QStringLiteral("Opening")}};
    return record;
}

// Resources are made ready before the resource path is opened. Text mode converts line endings as
// the file is read, and the bytes are decoded as UTF-8.
QString winLicense::LicenseText() {
    EnsureProgramResources();
    QFile file(QStringLiteral(":/License.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw IOException(QStringLiteral("The licence text could not be read."));
    }
    return QString::fromUtf8(file.readAll());
}

void winLicense::_Layout() {
    SetBackgroundColor(QColor(0xFF, 0xFF, 0xFF));
    // The window is 600 by 480 with a 20-pixel margin: the text area spans x 20 to 580 and y 20 to
    // 420, and OK sits 16 pixels below it, from y 436 to 464. It can be minimised but not resized.
    _SetProperties(this, {{"Width", qint64(600)},
                          {"Height", qint64(480)},
                          {"Type", qint64(0)},
                          {"Title", QStringLiteral("License Agreement")},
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

void winLicense::CreateControls() {
    // The text starts empty and is filled when the window opens. With AllowStyledText off, the
    // licence is shown as plain text.
    _AddControl(QStringLiteral("txtLicense"), __New<DesktopTextArea>());
    _SetProperties(ControlAs<DesktopTextArea>(QStringLiteral("txtLicense")),
                   {{"Left", qint64(20)},
                    {"Top", qint64(20)},
                    {"Width", qint64(560)},
                    {"Height", qint64(400)},
                    {"FontName", QStringLiteral("System")},
                    {"FontSize", 12.0},
                    {"ReadOnly", true},
                    {"AllowStyledText", false},
                    {"HasVerticalScrollbar", true},
                    {"Text", QString()}});

    _AddControl(QStringLiteral("btnOK"), __New<DesktopBevelButton>());
    auto* ok = ControlAs<DesktopBevelButton>(QStringLiteral("btnOK"));
    _SetProperties(ok, {{"Left", qint64(500)},
                        {"Top", qint64(436)},
                        {"Width", qint64(80)},
                        {"Height", qint64(28)},
                        {"Caption", QStringLiteral("OK")},
                        {"Default", true}});
    // The lambda captures this, so a press closes this licence window.
    ok->Pressed.Bind([this](DesktopBevelButton& b) { btnOK_Pressed(b); });
}

// The file is read again on every opening. An IOException from LicenseText propagates out of this
// event and leaves the area unchanged.
void winLicense::Event_Opening() { txtLicense()->SetText(LicenseText()); }

// The window and its class name are handed to ForgetInstance, as winAbout does.
void winLicense::Event_Closing() { ForgetInstance(this, kClassName); }

DesktopTextArea* winLicense::txtLicense() const {
    return ControlAs<DesktopTextArea>(QStringLiteral("txtLicense"));
}

DesktopBevelButton* winLicense::btnOK() const {
    return ControlAs<DesktopBevelButton>(QStringLiteral("btnOK"));
}

void winLicense::btnOK_Pressed(DesktopBevelButton&) { close(); }
