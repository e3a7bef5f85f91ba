// The start-up chain: its order, the default window, and the failure path.
#include <QtTest>

#include "app/app.h"
#include "app/file_type_group.h"
#include "app/main_menu_bar.h"
#include "app/startup.h"
#include "main_window/win_main.h"
#include "platform/class_record.h"
#include "platform/exceptions.h"
#include "support/recording_services.h"

namespace {

// Records the chain's steps, fails at a chosen one and never enters a real event loop.
class WatchedRuntime : public Startup::Runtime {
  public:
    explicit WatchedRuntime(QString failAt = {}) : mFailAt(std::move(failAt)) {}

    void BeforeStep(const char* step) override {
        Steps << QString::fromLatin1(step);
        if (mFailAt == QLatin1String(step)) throw IOException(QStringLiteral("step failed"));
    }
    int Run() override {
        Steps << QStringLiteral("RuntimeRun");
        HadWindow = ImplicitInstance::Find(QString::fromLatin1(winMain::kClassName)) != nullptr;
        return 0;
    }
    void UnhandledException(const RuntimeException& error) override {
        Steps << QStringLiteral("RuntimeUnhandledException");
        AppAtFailure = App::Instance() != nullptr;
        Startup::Runtime::UnhandledException(error);
    }
    void PerformFinalizers() override {
        Steps << QStringLiteral("Finalizers");
        Startup::Runtime::PerformFinalizers();
    }

    QStringList Steps;
    bool AppAtFailure = false;
    bool HadWindow = false;

  private:
    QString mFailAt;
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    void normalStartOpensTheDefaultWindowOnce();
    void failingStepSkipsTheRest_data();
    void failingStepSkipsTheRest();
    void fileQuitEndsTheRunWithZero();
};

void TestStartup::normalStartOpensTheDefaultWindowOnce() {
    RecordingServices services;
    QStringList seen;
    // Look at the program's state from inside the event loop step.
    struct Peek : WatchedRuntime {
        QStringList* seen;
        int Run() override {
            App* app = App::Instance();
            winMain* window = winMain::Instance();
            *seen << (app ? QStringLiteral("%1.%2.%3 stage %4 non-release %5 \"%6\" \"%7\" \"%8\"")
                                .arg(app->MajorVersion())
                                .arg(app->MinorVersion())
                                .arg(app->BugVersion())
                                .arg(app->StageCode())
                                .arg(app->NonReleaseVersion())
                                .arg(app->LongVersion(), app->Version(), app->Description())
                          : QString());
            *seen << window->windowTitle();
            *seen << QString::number(app && app->MenuBar == window->MenuBar());
            *seen << QString::number(window == winMain::Instance());
            *seen << QString::number(FileTypeGroup1::Text() != nullptr);
            return WatchedRuntime::Run();
        }
    } peek;
    peek.seen = &seen;
    QCOMPARE(Startup::RunProcess(peek), 0);
    QCOMPARE(
        peek.Steps,
        QStringList({"RuntimePerformInitializers", "_Main", "_EarlyStartup", "_InitFileTypes",
                     "_NewAppInstance", "_ApplicationAddMenuHandlers", "_LateStartup",
                     "_MakeDefaultView", "RuntimeRun", "RuntimePerformFinalizers", "Finalizers"}));
    // Version 1.4.0, final stage, as start-up gives it to the application object.
    QCOMPARE(seen,
             QStringList({"1.4.0 stage 3 non-release 0 \"Tarnwick Software\" \"1.4.0.0\" \"\"",
                          "Tarnwick Vadod Aved", "1", "1", "1"}));
    QVERIFY(peek.HadWindow);
    QVERIFY(services.Messages.isEmpty());
    // The initialisers built every class record of the program, each once.
    for (const char* name : {"GroqAPI", "App", "winMain._wrapper_Groq", "winMain.winMain",
                             "MainMenuBar", "winLicense.winLicense", "winAbout.winAbout"}) {
        QVERIFY2(ClassRecords::BuildCount(QString::fromLatin1(name)) == 1, name);
    }
    // The finalisers released the application object and the window.
    QCOMPARE(App::Instance(), nullptr);
    QCOMPARE(ImplicitInstance::Find(QString::fromLatin1(winMain::kClassName)), nullptr);
}

void TestStartup::failingStepSkipsTheRest_data() {
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<QString>("lastStepRun");
    QTest::addColumn<bool>("appExisted");
    QTest::newRow("file type") << "_InitFileTypes"
                               << "_InitFileTypes" << false;
    QTest::newRow("application object") << "_NewAppInstance"
                                        << "_NewAppInstance" << false;
    QTest::newRow("late start-up") << "_LateStartup"
                                   << "_LateStartup" << true;
    QTest::newRow("default window") << "_MakeDefaultView"
                                    << "_MakeDefaultView" << true;
}

void TestStartup::failingStepSkipsTheRest() {
    QFETCH(QString, failAt);
    QFETCH(QString, lastStepRun);
    QFETCH(bool, appExisted);

    RecordingServices services;
    WatchedRuntime runtime(failAt);
    const int status = Startup::RunProcess(runtime);

    const int failed = runtime.Steps.indexOf(lastStepRun);
    QVERIFY(failed >= 0);
    // Nothing after the failing step ran: the exception went straight to the report,
    // and the finalisers still ran.
    QCOMPARE(runtime.Steps.mid(failed + 1),
             QStringList({"RuntimeUnhandledException", "RuntimePerformFinalizers", "Finalizers"}));
    QVERIFY(!runtime.Steps.contains(QStringLiteral("RuntimeRun")));
    QCOMPARE(runtime.AppAtFailure, appExisted);
    QCOMPARE(services.Messages.size(), 1);
    QVERIFY(services.Messages.first().contains(QStringLiteral("IOException")));
    QVERIFY(services.Messages.first().contains(QStringLiteral("step failed")));
    QCOMPARE(status, 1);
    QCOMPARE(App::Instance(), nullptr);
    QCOMPARE(ImplicitInstance::Find(QString::fromLatin1(winMain::kClassName)), nullptr);
}

void TestStartup::fileQuitEndsTheRunWithZero() {
    // The real event loop and the real quit: only messages are recorded.
    struct QuitForReal : RecordingServices {
        void Quit(int status) override {
            QuitStatuses << status;
            DesktopServices::Quit(status);
        }
    } services;
    struct PressQuit : Startup::Runtime {
        int Run() override {
            QTimer::singleShot(0, [] {
                winMain* window = winMain::Instance();
                if (!QTest::qWaitForWindowActive(window)) return;
                // The menu's shortcut, Cmd+Q on macOS.
                QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
            });
            // Ends a run that the key did not end, so the test fails instead of hanging.
            QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
            return Startup::Runtime::Run();
        }
    } runtime;
    QCOMPARE(Startup::RunProcess(runtime), 0);
    QCOMPARE(services.QuitStatuses, QList<int>{0});
    QVERIFY(services.Messages.isEmpty());
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
