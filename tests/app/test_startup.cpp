// The start-up chain: its order, the default window, the failure path, and the process it
// leaves to the event loop.
#include <sys/resource.h>

#include <QtTest>
#include <csignal>
#include <cstdio>

#include "app/app.h"
#include "app/file_type_group.h"
#include "app/main_menu_bar.h"
#include "app/startup.h"
#include "main_window/win_main.h"
#include "platform/class_record.h"
#include "platform/desktop_custom_button.h"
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

// Makes this test program run the start-up chain as a process of its own, which saves the tags
// file from its event-loop step and prints the messages shown.
constexpr char kSaveChild[] = "--save-through-start-up";

int SaveThroughStartUp(const QString& path) {
    RecordingServices services;
    services.SavePath = path;
    struct PressSave : Startup::Runtime {
        int Run() override {
            QTest::mouseClick(winMain::Instance()->btnSaveToFile(), Qt::LeftButton);
            return 0;
        }
    } runtime;
    const int status = Startup::RunProcess(runtime);
    for (const QString& message : services.Messages) std::printf("%s\n", qPrintable(message));
    return status;
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    void normalStartOpensTheDefaultWindowOnce();
    void failingStepSkipsTheRest_data();
    void failingStepSkipsTheRest();
    void fileQuitEndsTheRunWithZero();
    void saveBeyondTheFileSizeLimitIsReportedNotFatal();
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

void TestStartup::saveBeyondTheFileSizeLimitIsReportedNotFatal() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tags.txt"));
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString::fromLatin1(kSaveChild), path});
    child.setChildProcessModifier([] {
        // A process as the system starts it, the signal at its default (end the process),
        // with room for 64 bytes per file; the tags file of an empty form is 193.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start();
    QVERIFY2(child.waitForFinished(60000), "the child process did not finish");
    const QByteArray errors = "ended by a signal: " + child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, errors.constData());
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(),
             QByteArray("Unable to save tags: the disk is full or the file is too large: wrote 64 "
                        "of 193 bytes\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kSaveChild) == 0)
        return SaveThroughStartUp(QString::fromLocal8Bit(argv[2]));
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
