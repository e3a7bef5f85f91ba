// Tarnwick Vadod Aved: TikTok hashtags and YouTube tags for a clip or a track.
#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv) {
    // The program reads no command-line arguments: Qt gets the program's name alone, so its
    // own options (-style, -reverse, ...) cannot change the window either.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    Startup::SetUpApplication();
    Startup::Runtime runtime;
    return Startup::RunProcess(runtime);
}
