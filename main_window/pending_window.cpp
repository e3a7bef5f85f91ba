// Temporary definitions until the window's creation and output land.
#include "main_window/win_main.h"
#include "platform/folder_item.h"

void winMain::_CreateControls0() {}
void winMain::_CreateControls1() {}
void winMain::CopyToClipboard(const QString&) {}
void winMain::btnCopyTikTok_Pressed(DesktopCustomButton&) {}
void winMain::btnCopyYouTube_Pressed(DesktopCustomButton&) {}
void winMain::btnSaveToFile_Pressed(DesktopCustomButton&) {}
void winMain::SaveRudaFile(const FolderItem&) {}
