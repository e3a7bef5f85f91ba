#include "app/startup.h"

#include <QApplication>
#include <QPointer>
#include <csignal>

#include "app/app.h"
#include "app/class_records.h"
#include "app/file_type_group.h"
#include "app/main_menu_bar.h"
#include "main_window/win_main.h"
#include "platform/exceptions.h"
#include "platform/unhandled.h"

namespace Startup {

void Runtime::PerformInitializers() { DefineProgramClassRecords(); }

int Runtime::Run() { return QApplication::exec(); }

void Runtime::UnhandledException(const RuntimeException& error) {
    ReportUnhandledException(error.ClassName(), error.Message);
    // A start-up that failed ends the process with a failure status.
    ExitStatus = 1;
}

void Runtime::PerformFinalizers() {
    // Menus and popups are top-level widgets owned by a window: delete only the windows
    // themselves, and skip any that an earlier deletion already took with it.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget()) windows << window;
    }
    for (const QPointer<QWidget>& window : windows) delete window.data();
    delete DesktopApplication::Current();
}

void RuntimeInit() {
    // A write that crosses the file-size limit (ulimit -f) would end the process with SIGXFSZ;
    // ignored, the write comes back short and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);
}

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Tarnwick Vadod Aved"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick Software"));
    QApplication::setApplicationVersion(QStringLiteral("1.4.0"));
    // The program quits when its main window closes or from File > Quit, not when the last
    // of its windows happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
}

int RunProcess(Runtime& runtime) {
    RuntimeInit();
    runtime.BeforeStep("RuntimePerformInitializers");
    runtime.PerformInitializers();
    _Main(runtime);
    runtime.BeforeStep("RuntimePerformFinalizers");
    runtime.PerformFinalizers();
    return runtime.ExitStatus;
}

void _Main(Runtime& runtime) {
    try {
        runtime.BeforeStep("_Main");
        _EarlyStartup(runtime);
        runtime.RunFrameworkInitialization([&runtime] { _LateStartup(runtime); });
        runtime.ExitStatus = runtime.Run();
    } catch (const RuntimeException& error) {
        runtime.UnhandledException(error);
    } catch (const std::exception& error) {
        runtime.UnhandledException(RuntimeException(QString::fromUtf8(error.what())));
    }
}

void _EarlyStartup(Runtime& runtime) {
    runtime.BeforeStep("_EarlyStartup");
    // Qt 6 always draws at the display's full resolution and follows the system's light or
    // dark appearance (windows redraw on a palette change), so neither needs switching on.
    _InitFileTypes(runtime);
    _NewAppInstance(runtime);
    _ApplicationAddMenuHandlers(runtime);
}

void _InitFileTypes(Runtime& runtime) {
    runtime.BeforeStep("_InitFileTypes");
    FileTypeGroup1::_Initialize();
}

void _NewAppInstance(Runtime& runtime) {
    runtime.BeforeStep("_NewAppInstance");
    ClassRecords::Ensure(QString::fromLatin1(App::kClassName), &App::BuildClassRecord);
    auto* app = new App();
    app->Constructor();
    app->_x_SetVersionData(1, 4, 0, 0, 3, QStringLiteral("Tarnwick Software"),
                           QStringLiteral("1.4.0.0"), QString());
    app->MenuBar = MainMenuBar::Instance();
}

void _ApplicationAddMenuHandlers(Runtime& runtime) {
    // The application object binds no menu handlers: the main window binds the Help entries.
    runtime.BeforeStep("_ApplicationAddMenuHandlers");
}

void _LateStartup(Runtime& runtime) {
    runtime.BeforeStep("_LateStartup");
    _MakeDefaultView(runtime);
}

void _MakeDefaultView(Runtime& runtime) {
    runtime.BeforeStep("_MakeDefaultView");
    winMain::Instance();
}

}  // namespace Startup
