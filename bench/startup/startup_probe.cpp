// The program's own start-up, ending as soon as the main window has been shown.
#include <QApplication>
#include <QTimer>

#include "app/startup.h"

namespace {
class ProbeRuntime : public Startup::Runtime {
  public:
    int Run() override {
        // Queued behind the show and expose events of the default window.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        return Startup::Runtime::Run();
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick Vadod Aved"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick Software"));
    QApplication::setQuitOnLastWindowClosed(false);
    ProbeRuntime runtime;
    return Startup::RunProcess(runtime);
}
