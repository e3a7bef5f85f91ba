// The About window: the program's name, version and credits, links to the maker's web site and
// donation page, and the way to the licence agreement. It is made hidden, shown by Help > About
// and only hidden by OK, so one instance serves the whole run.
#pragma once

#include "platform/class_record.h"
#include "platform/desktop_window.h"

class DesktopLabel;
class DesktopBevelButton;
class DesktopImageViewer;

class winAbout : public DesktopWindow {
    Q_OBJECT
  public:
    static constexpr const char* kClassName = "winAbout.winAbout";
    static constexpr const char* kProgramName = "Tarnwick Vadod Aved";
    // Used when the settings file names no address of its own.
    static constexpr const char* kDefaultWebSite = "https://tarnwick.software";
    static constexpr const char* kDefaultDonation = "https://tarnwick.software/donate";

    winAbout();
    ~winAbout() override;

    // The live About window, or a new, hidden one.
    static winAbout* Instance();
    static ClassRecord BuildClassRecord();
    static bool IsEventImplemented(const QString& eventName);

    // Window events.
    void _Layout() override;
    void CreateControls() override;
    void Event_Opening() override;
    void Event_Closing() override;

    // Object accessors.
    DesktopLabel* lblAppName() const;
    DesktopLabel* lblVersion() const;
    DesktopLabel* lblCredits() const;
    DesktopBevelButton* btnWebSite() const;
    DesktopImageViewer* imgDonate() const;
    DesktopLabel* lblDonate() const;
    DesktopBevelButton* btnLicense() const;
    DesktopBevelButton* Button1() const;

    // Handlers.
    void btnWebSite_Pressed(DesktopBevelButton& button);
    void imgDonate_Pressed(DesktopImageViewer& viewer);
    void btnLicense_Pressed(DesktopBevelButton& button);
    void Button1_Pressed(DesktopBevelButton& button);
};
