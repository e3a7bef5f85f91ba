#include "info_windows/window_support.h"

#include "platform/desktop_window.h"

// The resource initialiser has to be declared outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(resources); }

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
