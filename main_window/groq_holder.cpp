/*
 * Adapts GroqAPI to the window's designer machinery. Settings arrive by name through ApplySetting
 * and are written straight into the client's fields. The owning window is held in a QPointer: the
 * constructor binds it when a parent is given, and Window checks later that the owner really is a
 * DesktopWindow. BuildClassRecord extends the client's record with the operations and state that
 * window code uses.
 */
#include "main_window/groq_holder.h"

#include "platform/desktop_window.h"
#include "platform/exceptions.h"

winMain::_wrapper_Groq::_wrapper_Groq(QObject* parent) : GroqAPI(parent) {
    // A null parent leaves ownerWindow empty, so Window returns nullptr until _SetWindow is
    // called.
    if (parent) _SetWindow(parent);
}

void winMain::_wrapper_Groq::Constructor() { GroqAPI::Constructor(); }

void winMain::_wrapper_Groq::_SetWindow(QObject* window) { ownerWindow = window; }

DesktopWindow* winMain::_wrapper_Groq::Window() const {
    // The QPointer goes null once its QObject is destroyed, so a destroyed owner gives nullptr
    // rather than a dangling pointer. A live owner of another class raises IllegalCastException.
    if (!ownerWindow) return nullptr;
    auto* window = dynamic_cast<DesktopWindow*>(ownerWindow.data());
    if (!window) throw IllegalCastException(QStringLiteral("The owner is not a window"));
    return window;
}

// Each known name converts the Value with the matching to* call and returns true. Any other name
// returns false, which SetSetting turns into KeyNotFoundException.
bool winMain::_wrapper_Groq::ApplySetting(const QString& name, const Value& value) {
    if (name == QLatin1String("FollowRedirects")) {
        FollowRedirects = value.toBool();
    } else if (name == QLatin1String("APIKey")) {
        APIKey = value.toString();
    } else if (name == QLatin1String("Model")) {
        Model = value.toString();
    } else if (name == QLatin1String("SystemMessage")) {
        SystemMessage = value.toString();
    } else if (name == QLatin1String("Memory")) {
        Memory = value.toBool();
    } else if (name == QLatin1String("MaxTokens")) {
        MaxTokens = value.toLongLong();
    } else if (name == QLatin1String("Temperature")) {
        Temperature = value.toDouble();
    } else if (name == QLatin1String("TopP")) {
        TopP = value.toDouble();
    } else if (name == QLatin1String("max_context_tokens")) {
        max_context_tokens = value.toLongLong();
    } else if (name == QLatin1String("AllowCertificateValidation")) {
        AllowCertificateValidation = value.toBool();
    } else {
        return false;
    }
    return true;
}

ClassRecord winMain::_wrapper_Groq::BuildClassRecord() {
    // The record starts from the client's own, so inherited operations stay first. It is then
    // renamed, and Base is pointed at GroqAPI.
    ClassRecord record = GroqAPI::BuildClassRecord();
    record.Name = QString::fromLatin1(kClassName);
    record.Base = QString::fromLatin1(GroqAPI::kClassName);
    // The window machinery's interface for non-visual members.
    record.Operations << QStringLiteral("_SetWindow") << QStringLiteral("Window")
                      << QStringLiteral("_Index") << QStringLiteral("_SetIndex");
    record.StateFields << QStringLiteral("ownerWindow") << QStringLiteral("Index");
    return record;
}
