// The user's first edit of a spell-checked area: the program starts, stands idle, then the
// user clicks into the description (which takes its hint away) and types a few misspelled
// words. Reports, on one line of JSON, how long the window was blocked at most while the
// dictionary was read and the words marked, how long until the marks were on show, and the
// memory the dictionary added.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>

#include "app/startup.h"
#include "main_window/win_main.h"
#include "platform/desktop_text_area.h"
#include "platform/spell_checker.h"

namespace {

// A field of /proc/self/status, in KiB.
qint64 StatusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLongLong();
    }
    return -1;
}

class ProbeRuntime : public Startup::Runtime {
  public:
    int Run() override {
        QTimer::singleShot(500, [] { FirstEdit(); });
        return Startup::Runtime::Run();
    }

  private:
    static void FirstEdit() {
        DesktopTextArea* area = winMain::Instance()->txtDescription();
        QWidget* viewport = area->viewport();
        const qint64 before = StatusKiB("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        const QPointF at(8, 8);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &click);
        }
        for (QChar c : QStringLiteral("teh citty drvie")) {
            const int key = c == u' ' ? Qt::Key_Space : Qt::Key_A + (c.unicode() - u'a');
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent press(type, key, Qt::NoModifier, QString(c));
                QApplication::sendEvent(area, &press);
            }
        }
        const qint64 typed = clock.elapsed();
        // The longest wait between two turns of the event loop until the marks are drawn.
        auto* ticker = new QTimer;
        ticker->setTimerType(Qt::PreciseTimer);
        ticker->setInterval(1);
        auto last = std::make_shared<qint64>(clock.nsecsElapsed());
        auto longest = std::make_shared<qint64>(0);
        QObject::connect(ticker, &QTimer::timeout, [=] {
            const qint64 now = clock.nsecsElapsed();
            *longest = qMax(*longest, now - *last);
            *last = now;
            if (!SpellChecker::Shared().IsLoaded()) return;
            // In: one more paint puts the marks on; then report.
            viewport->repaint();
            ticker->stop();
            std::printf(
                "{\"typing_ms\": %lld, \"longest_block_ms\": %.1f, \"marks_ms\": %lld, "
                "\"dictionary\": \"%s\", \"rss_added_mib\": %.1f, \"peak_mib\": %.1f}\n",
                typed, *longest / 1e6, clock.elapsed(),
                qPrintable(SpellChecker::Shared().Dictionary()),
                (StatusKiB("VmRSS:") - before) / 1024.0, StatusKiB("VmHWM:") / 1024.0);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        ticker->start();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Startup::SetUpApplication();
    ProbeRuntime runtime;
    return Startup::RunProcess(runtime);
}
