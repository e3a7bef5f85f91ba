/*
 * Shows the class name, then the message after a blank line when there is one.
 */
#include "platform/unhandled.h"

#include "platform/desktop_services.h"

void ReportUnhandledException(const QString& className, const QString& message) {
    QString text = QStringLiteral("An unexpected error occurred: %1").arg(className);
    if (!message.isEmpty()) text += QStringLiteral("\n\n") + message;
    DesktopServices::Current().ShowMessage(text);
}
