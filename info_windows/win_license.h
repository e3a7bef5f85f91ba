// The licence-agreement window: the program's donationware licence and an OK button that
// closes it; the next Help > License Agreement builds a new one.
#pragma once

#include "platform/class_record.h"
#include "platform/desktop_window.h"

class DesktopBevelButton;
class DesktopTextArea;

class winLicense : public DesktopWindow {
    Q_OBJECT
  public:
    static constexpr const char* kClassName = "winLicense.winLicense";

    winLicense();
    ~winLicense() override;

    // The open licence window, or a new one, filled and shown.
    static winLicense* Instance();
    static ClassRecord BuildClassRecord();
    static bool IsEventImplemented(const QString& eventName);

    // The licence text built into the program; IOException when it cannot be read.
    static QString LicenseText();

    // Window events.
    void _Layout() override;
    void CreateControls() override;
    void Event_Opening() override;
    void Event_Closing() override;

    // Object accessors.
    DesktopTextArea* txtLicense() const;
    DesktopBevelButton* btnOK() const;

    void btnOK_Pressed(DesktopBevelButton& button);
};
