// The one guard every bound handler, window event and menu action runs through: an
// exception that escapes it is reported and the event loop goes on.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

#include "platform/exceptions.h"

// Shows the unhandled-exception report (class name and message) in a message box.
void ReportUnhandledException(const QString& className, const QString& message);

template <typename R, typename F>
R Guarded(F&& call, R fallback = R()) {
    try {
        return std::forward<F>(call)();
    } catch (const RuntimeException& e) {
        ReportUnhandledException(e.ClassName(), e.Message);
    } catch (const std::exception& e) {
        ReportUnhandledException(QStringLiteral("std::exception"), QString::fromUtf8(e.what()));
    }
    return fallback;
}

template <typename F>
void GuardedVoid(F&& call) {
    try {
        std::forward<F>(call)();
    } catch (const RuntimeException& e) {
        ReportUnhandledException(e.ClassName(), e.Message);
    } catch (const std::exception& e) {
        ReportUnhandledException(QStringLiteral("std::exception"), QString::fromUtf8(e.what()));
    }
}
