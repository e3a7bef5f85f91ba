/*
 * Each call opens its own QSettings on the same INI file in the user scope, so callers share no
 * object and no order of calls is needed.
 */
#include "platform/settings.h"

#include <QSettings>

namespace Settings {
namespace {

QSettings Open() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QStringLiteral("Tarnwick Software"), QStringLiteral("Tarnwick Vadod Aved"));
}

}  // namespace

QVariant Read(const char* key, const QVariant& defaultValue) {
    return Open().value(QString::fromLatin1(key), defaultValue);
}

QString ReadText(const char* key, const QString& defaultValue) {
    return Read(key, defaultValue).toString();
}

void Write(const char* key, const QVariant& value) {
    QSettings settings = Open();
    settings.setValue(QString::fromLatin1(key), value);
    // Flushed at once, so a read that follows, even from another process, finds the value in the
    // file.
    settings.sync();
}

QString FilePath() { return Open().fileName(); }

}  // namespace Settings
