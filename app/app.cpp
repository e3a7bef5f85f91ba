/*
 * Finds the process's application object as an App and describes the App class to the class-record
 * registry: its name, its base, the operations it lists and its one event, Opening.
 */
#include "app/app.h"

#include "platform/exceptions.h"

// A null result comes only from no application object existing yet; an object of another class
// throws instead, so callers never mistake a wrong type for start-up not having run.
App* App::Instance() {
    DesktopApplication* current = DesktopApplication::Current();
    if (!current) return nullptr;
    App* app = dynamic_cast<App*>(current);
    if (!app) throw IllegalCastException(QStringLiteral("The application object is not an App"));
    return app;
}

// The answer comes from ClassRecords for the App type, not from reading the record built below.
bool App::IsEventImplemented(const QString& eventName) {
    return ClassRecords::ClassImplementsEvent<App>(eventName);
}

ClassRecord App::BuildClassRecord() {
    ClassRecord record;
    record.Name = QStringLiteral("App");
    record.Base = QStringLiteral("DesktopApplication");
    record.Operations = {QStringLiteral("AddTrayItem"),
                         QStringLiteral("AddTrayItem"),
                         QStringLiteral("DoEvents"),
                         QStringLiteral("HideTooltip"),
                         QStringLiteral("NewDocument"),
                         QStringLiteral("OpenDocument"),
                         QStringLiteral("RefreshMenuBar"),
                         QStringLiteral("RemoveTrayItem"),
                         QStringLiteral("RemoveTrayItem"),
                         QStringLiteral("ShowTooltip"),
                         QStringLiteral("Window"),
                         QStringLiteral("WindowAt"),
                         QStringLiteral("WindowCount"),
                         QStringLiteral("Windows"),
                         QStringLiteral("_AddMenuHandler"),
                         QStringLiteral("_AddPollableObject"),
                         QStringLiteral("_DependencyList"),
                         QStringLiteral("_DoSingleEvent"),
                         QStringLiteral("_RemovePollableObject"),
                         QStringLiteral("_SanityCheckWDDM"),
                         QStringLiteral("_x_SetVersionData"),
                         QStringLiteral("Event_Opening"),
                         QStringLiteral("Constructor")};
    record.Events = {QStringLiteral("Opening")};
    // DefaultEvent names Opening, the one event listed in Events.
    record.Attributes = {{QStringLiteral("DefaultEvent"), QStringLiteral("Opening")}};
    return record;
}
