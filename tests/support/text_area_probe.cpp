/*
 * Drives and reads a text area the way a user meets it. Type clicks keys into the window. PostKeys
 * queues press and release pairs that are delivered only once the event loop runs. OnScreen cuts a
 * widget's rectangle out of a grab of its whole window. RedPixels reads that grab, so it counts
 * only what real paints have already drawn.
 */
#include "support/text_area_probe.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QTextCursor>
#include <QWidget>
#include <QtTest>

#include "platform/desktop_text_area.h"

void Type(QWindow* window, const QString& text) {
    for (QChar c : text) QTest::keyClick(window, c.toLatin1());
}

void PostKeys(QWidget* receiver, const QString& text) {
    for (QChar c : text) {
        // Key codes for letters are the upper-case ones, so 'a' posts Qt::Key_A while the event
        // text keeps "a".
        const int key = QKeySequence(QString(c.toUpper()))[0].key();
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Each press is queued straight after its release partner, and the application takes
            // ownership of every posted event.
            QCoreApplication::postEvent(receiver,
                                        new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
        }
    }
}

QImage OnScreen(QWidget* widget) {
    QWidget* window = widget->window();
    // The grab covers the whole top-level window; the widget's part is found from its offset
    // inside that window.
    const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
    // Converting to RGB32 gives pixelColor one known format to read, whatever the grab returned.
    return screen.copy(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()))
        .convertToFormat(QImage::Format_RGB32);
}

int RedPixels(DesktopTextArea* area, int from, int to) {
    const QImage image = OnScreen(area->viewport());
    QTextCursor cursor(area->document());
    cursor.setPosition(from);
    // The band is taken from the cursor rectangle at `from` only, so `from` and `to` are expected
    // to lie on one line.
    const QRect start = area->cursorRect(cursor);
    cursor.setPosition(to);
    const QRect end = area->cursorRect(cursor);
    int red = 0;
    // Rows run from the top of the line to four pixels below its bottom, so a mark drawn under the
    // text is still caught; both loops stop at the image edge.
    for (int y = start.top(); y <= start.bottom() + 4 && y < image.height(); ++y) {
        for (int x = start.left(); x < end.left() && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as red when red is above 150 and green and blue are below 110: (200,
            // 40, 40) counts, while grey (128, 128, 128) does not.
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++red;
        }
    }
    return red;
}
