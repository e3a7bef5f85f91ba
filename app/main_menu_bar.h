// The program's one menu bar: File, Edit and Help.
#pragma once

#include "platform/class_record.h"
#include "platform/desktop_menu.h"

class MainMenuBar : public DesktopMenuBar {
  public:
    static constexpr const char* kClassName = "MainMenuBar";
    QString ClassName() const override { return QString::fromLatin1(kClassName); }

    // The shared instance, built on the first call; a failed build stores nothing.
    static MainMenuBar* Instance();

    void Constructor();
    void Untitled0();  // File
    void Untitled1();  // Edit
    void Untitled2();  // Help

    static ClassRecord BuildClassRecord();
};
