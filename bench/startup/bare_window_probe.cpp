// The floor: a bare Qt window with the main window's widgets and fonts (15 labels, 5 line
// edits, 4 text edits, a combo box, 2 check boxes, 5 buttons, a network manager) and a
// three-menu bar, quitting as soon as it has been shown.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

// Builds a plain window with the same set of widgets and fonts and quits on the first turn of the
// event loop. The process's run time therefore covers only Qt's own start-up and first show.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* content = new QWidget(&window);
    window.setCentralWidget(content);
    // The children are placed with move() and no layout, so the content widget has no size hint.
    // The fixed size gives the window a set area to lay out and paint.
    content->setFixedSize(980, 778);
    window.setWindowTitle(QStringLiteral("Bare window"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"));
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    for (const char* entry :
         {"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"}) {
        // A "-" entry becomes a separator and any other entry becomes an action. The "&" marks
        // each entry's mnemonic letter.
        if (QString::fromLatin1(entry) == QLatin1String("-")) {
            edit->addSeparator();
        } else {
            edit->addAction(QString::fromLatin1(entry));
        }
    }
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("User Guide"));
    help->addSeparator();
    help->addAction(QStringLiteral("About"));
    help->addAction(QStringLiteral("License Agreement"));

    // The manager is parented to the window, so it is deleted along with it. It sends no request;
    // only the cost of creating it is counted.
    new QNetworkAccessManager(&window);
    // The same fonts as the main window's widgets, so both load the same faces.
    auto font = [](QWidget* widget, int pixels, bool bold) {
        // Each widget keeps its own font family and changes only the pixel size and weight.
        QFont f = widget->font();
        f.setPixelSize(pixels);
        f.setBold(bold);
        widget->setFont(f);
    };
    // y grows by 10 for each placed widget. The first label sits at y 10 and the fifteenth at 150,
    // then the line edits run from 160 to 200.
    int y = 0;
    for (int i = 0; i < 15; ++i) {
        auto* label = new QLabel(QStringLiteral("Label"), content);
        label->move(20, y += 10);
        // The first label is 20 px bold, the next two are 13 px bold, and the other twelve are 12
        // px plain.
        font(label, i == 0 ? 20 : i < 3 ? 13 : 12, i < 3);
    }
    for (int i = 0; i < 5; ++i) {
        auto* field = new QLineEdit(content);
        field->move(20, y += 10);
        font(field, 14, false);
    }
    for (int i = 0; i < 4; ++i) {
        auto* area = new QTextEdit(content);
        // The text edits are 200 by 100 at x 468, with the first at y 210 after the twenty widgets
        // above it.
        area->setGeometry(468, y += 10, 200, 100);
        font(area, 14, false);
    }
    auto* combo = new QComboBox(content);
    combo->addItems({QStringLiteral("Music Track"), QStringLiteral("Music Video"),
                     QStringLiteral("Other Video")});
    font(combo, 12, false);
    for (int i = 0; i < 2; ++i) {
        auto* box = new QCheckBox(QStringLiteral("Option"), content);
        box->move(20, y += 10);
        font(box, 12, false);
    }
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(QStringLiteral("Button"), content);
        button->move(200, y += 10);
        // The first two buttons are 11 px and the other three 12 px, all bold.
        font(button, i < 2 ? 11 : 12, true);
    }

    window.show();
    // The zero-delay shot fires once exec() has started the loop, which then exits with code 0
    // soon after the window is shown.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
