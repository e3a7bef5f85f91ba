// The Help menu: its three bindings on the main window and what each command does.
#include "app/app.h"
#include "info_windows/win_about.h"
#include "info_windows/win_license.h"
#include "info_windows/window_support.h"
#include "main_window/win_main.h"
#include "platform/desktop_services.h"
#include "platform/exceptions.h"
#include "platform/folder_item.h"

void winMain::AddMenuHandlers() {
    _AddMenuHandler(QStringLiteral("HelpAbout"), [this] { return _HelpAbout_Action(); });
    _AddMenuHandler(QStringLiteral("HelpLicenseAgreement"),
                    [this] { return _HelpLicenseAgreement_Action(); });
    _AddMenuHandler(QStringLiteral("HelpUserGuide"),
                    [this] { return _HelpUserDocumentation_Action(); });
}

bool winMain::_HelpAbout_Action() {
    winAbout* about = winAbout::Instance();
    if (!about) throw NilObjectException(QStringLiteral("The About window could not be made"));
    ShowWindow(about);
    return true;
}

bool winMain::_HelpLicenseAgreement_Action() {
    winLicense* license = winLicense::Instance();
    if (!license) throw NilObjectException(QStringLiteral("The licence window could not be made"));
    ShowWindow(license);
    return true;
}

// The guide is looked up afresh each time and handed to the browser even when it is missing:
// the browser's own page says so better than a message of ours could.
bool winMain::_HelpUserDocumentation_Action() {
    App* app = App::Instance();
    if (!app) throw NilObjectException(QStringLiteral("There is no application object"));
    const FolderItem guide = app->ExecutableFile().Parent().Child(QStringLiteral("User.html"));
    ShowURL(guide.URLPath());
    return true;
}
