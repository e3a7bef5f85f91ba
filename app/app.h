// The application object: the program's version data and its menu bar.
#pragma once

#include "platform/class_record.h"
#include "platform/desktop_application.h"

class App : public DesktopApplication {
  public:
    static constexpr const char* kClassName = "App";
    QString ClassName() const override { return QString::fromLatin1(kClassName); }

    // The process's application object; nullptr until the start-up has made it.
    static App* Instance();

    void Constructor() {}
    void Event_Opening() override {}

    static bool IsEventImplemented(const QString& eventName);
    static ClassRecord BuildClassRecord();
};
