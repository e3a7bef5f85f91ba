// Temporary definitions until the Help actions land.
#include "main_window/win_main.h"

void winMain::AddMenuHandlers() {}
bool winMain::_HelpAbout_Action() { return true; }
bool winMain::_HelpLicenseAgreement_Action() { return true; }
bool winMain::_HelpUserDocumentation_Action() { return true; }
