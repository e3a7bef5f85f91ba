// The main() of a benchmark that drives the real main window offscreen.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "main_window/win_main.h"
#include "platform/desktop_services.h"

// Nothing modal may show while timing: messages are only counted.
class QuietServices : public DesktopServices {
  public:
    void ShowMessage(const QString&) override { ++Messages; }
    int Messages = 0;
};

inline int RunWindowBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuietServices services;
    DesktopServices::Install(&services);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete winMain::Instance();
    DesktopServices::Install(nullptr);
    return 0;
}
