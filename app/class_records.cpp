/*
 * Registers the record builder of each of the program's own classes with ClassRecords::Ensure,
 * keyed by the class's kClassName.
 */
#include "app/class_records.h"

#include "ai/client/groq_api.h"
#include "app/app.h"
#include "app/main_menu_bar.h"
#include "info_windows/win_about.h"
#include "info_windows/win_license.h"
#include "main_window/groq_holder.h"
#include "main_window/win_main.h"
#include "platform/class_record.h"

// App's record is also ensured in _NewAppInstance under the same key, so whichever call runs first
// builds it.
void DefineProgramClassRecords() {
    ClassRecords::Ensure(QString::fromLatin1(GroqAPI::kClassName), &GroqAPI::BuildClassRecord);
    ClassRecords::Ensure(QString::fromLatin1(App::kClassName), &App::BuildClassRecord);
    // The Groq holder's wrapper, nested in winMain, gets its own key and record.
    ClassRecords::Ensure(QString::fromLatin1(winMain::_wrapper_Groq::kClassName),
                         &winMain::_wrapper_Groq::BuildClassRecord);
    ClassRecords::Ensure(QString::fromLatin1(winMain::kClassName), &winMain::BuildClassRecord);
    ClassRecords::Ensure(QString::fromLatin1(MainMenuBar::kClassName),
                         &MainMenuBar::BuildClassRecord);
    ClassRecords::Ensure(QString::fromLatin1(winLicense::kClassName),
                         &winLicense::BuildClassRecord);
    ClassRecords::Ensure(QString::fromLatin1(winAbout::kClassName), &winAbout::BuildClassRecord);
}
