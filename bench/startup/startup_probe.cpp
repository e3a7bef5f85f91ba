// The program's own start-up, ending as soon as the main window has been shown, or once it
// has stood idle for as long as asked.
//
// Usage: startup_probe [--idle-ms N] [--no-dictionary]
// --no-dictionary starts the program with no spelling dictionary to be found, as on a machine
// that has none installed.
#include <QApplication>
#include <QTimer>

#include "app/startup.h"
#include "platform/spell_checker.h"

namespace {
class ProbeRuntime : public Startup::Runtime {
  public:
    explicit ProbeRuntime(int idleMs) : mIdleMs(idleMs) {}
    int Run() override {
        // Queued behind the show and expose events of the default window.
        QTimer::singleShot(mIdleMs, [] { QCoreApplication::exit(0); });
        return Startup::Runtime::Run();
    }

  private:
    int mIdleMs;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Startup::SetUpApplication();
    const QStringList arguments = QApplication::arguments();
    const qsizetype idle = arguments.indexOf(QStringLiteral("--idle-ms"));
    const int idleMs = idle > 0 ? arguments.value(idle + 1).toInt() : 0;
    if (arguments.contains(QStringLiteral("--no-dictionary"))) {
        SpellChecker::ReplaceShared(
            std::make_unique<SpellChecker>(QStringList{}, QStringLiteral("en_US")));
    }
    ProbeRuntime runtime(idleMs);
    return Startup::RunProcess(runtime);
}
