// Temporary definitions until the quick engine lands.
#include "main_window/win_main.h"

void winMain::PopulateVideoTypes() {}
void winMain::ClearPlaceholder(DesktopTextArea*, const QString&) {}
// Both mouse-down handlers ignore the area and the coordinates and answer false for every press.
bool winMain::txtDescription_MouseDown(DesktopTextArea&, int, int) { return false; }
bool winMain::txtKeywords_MouseDown(DesktopTextArea&, int, int) { return false; }
// The selection is not handed to UpdateSelectedVideoType here, so the type taken over before
// stays.
void winMain::popupVideoType_SelectionChanged(DesktopPopupMenu&, const DesktopMenuItem&) {}
void winMain::btnGenerateQuick_Pressed(DesktopCustomButton&) {}
void winMain::btnGenerateAI_Pressed(DesktopCustomButton&) {}
