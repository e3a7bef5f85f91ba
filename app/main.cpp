// Tarnwick Vadod Aved: TikTok hashtags and YouTube tags for a clip or a track.
#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv) {
    // The program reads no command-line arguments: Qt gets the program's name alone, so its
    // own options (-style, -reverse, ...) cannot change the window either.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick Vadod Aved"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick Software"));
    QApplication::setApplicationVersion(QStringLiteral("1.4.0"));
    // The program quits when its main window closes or from File > Quit, not when the last
    // of its windows happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    Startup::Runtime runtime;
    return Startup::RunProcess(runtime);
}
