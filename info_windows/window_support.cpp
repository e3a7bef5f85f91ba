#include "info_windows/window_support.h"

#include "platform/desktop_window.h"

// The resource initialiser has to be declared outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(resources); }

QStringList InheritedWindowOperations() {
    return {QStringLiteral("AcceptFileDrop"),
            QStringLiteral("AcceptPictureDrop"),
            QStringLiteral("AcceptRawDataDrop"),
            QStringLiteral("AcceptTextDrop"),
            QStringLiteral("AddControl"),
            QStringLiteral("BitmapForCaching"),
            QStringLiteral("Close"),
            QStringLiteral("Constructor"),
            QStringLiteral("Control"),
            QStringLiteral("ControlAt"),
            QStringLiteral("Controls"),
            QStringLiteral("DrawInto"),
            QStringLiteral("FocusNext"),
            QStringLiteral("FocusPrevious"),
            QStringLiteral("Hide"),
            QStringLiteral("LastControlIndex"),
            QStringLiteral("Maximize"),
            QStringLiteral("Minimize"),
            QStringLiteral("Objects"),
            QStringLiteral("Refresh"),
            QStringLiteral("Refresh"),
            QStringLiteral("RemoveControl"),
            QStringLiteral("RemoveControl"),
            QStringLiteral("Restore"),
            QStringLiteral("SetFocus"),
            QStringLiteral("Show"),
            QStringLiteral("ShowModal"),
            QStringLiteral("ShowPopover"),
            QStringLiteral("Window"),
            QStringLiteral("_AddControl"),
            QStringLiteral("_AddMenuHandler"),
            QStringLiteral("_ControlByName"),
            QStringLiteral("_ControlByNameIndex"),
            QStringLiteral("_DelayedPopupClose"),
            QStringLiteral("_DependencyList"),
            QStringLiteral("_Move"),
            QStringLiteral("_WindowContainerDeactivated"),
            QStringLiteral("__New")};
}

void EnsureProgramResources() {
    // The resources live in a static library, whose initialiser the linker would otherwise drop.
    static const bool registered = [] {
        InitResources();
        return true;
    }();
    (void)registered;
}

void ShowWindow(DesktopWindow* window) {
    // A minimised window would stay in the Dock or task bar, and the command would seem to do
    // nothing.
    if (window->isMinimized()) window->showNormal();
    window->Show();
}

void ForgetInstance(DesktopWindow* window, const char* className) {
    const QString name = QString::fromLatin1(className);
    if (ImplicitInstance::Find(name) == window) ImplicitInstance::Set(name, nullptr);
}
