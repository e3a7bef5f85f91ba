/*
 * Registers file types by name in one process-wide table, which holds each type's cleaned
 * extension list and how many times it was registered. It also turns a registered name into a
 * file-dialog filter. A FileType adds itself to the table on its first ToString call.
 */
#include "platform/file_type.h"

#include <QHash>

namespace {
struct Entry {
    QStringList extensions;
    int count = 0;
};
QHash<QString, Entry>& Registry() {
    static QHash<QString, Entry> registry;
    return registry;
}
}  // namespace

QString FileType::ToString() {
    if (!mRegistered) {
        FileTypeRegistry::Register(*this);
        mRegistered = true;
    }
    return Name;
}

QStringList FileType::ExtensionList() const {
    QStringList result;
    for (QString ext : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        ext = ext.trimmed();
        if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
        if (!ext.isEmpty()) result << ext;
    }
    return result;
}

namespace FileTypeRegistry {

void Register(const FileType& type) {
    // operator[] creates an empty entry for a new name. Registering the same name again replaces
    // the extensions with the latest type's and raises the count, so the count goes 1, 2 and so
    // on.
    Entry& entry = Registry()[type.Name];
    entry.extensions = type.ExtensionList();
    ++entry.count;
}

int RegistrationCount(const QString& name) { return Registry().value(name).count; }

QString DialogFilter(const QString& name) {
    const auto it = Registry().constFind(name);
    if (it == Registry().constEnd() || it->extensions.isEmpty())
        return QStringLiteral("All files (*)");
    QStringList patterns;
    for (const QString& ext : it->extensions) patterns << QStringLiteral("*.") + ext;
    return QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
}

}  // namespace FileTypeRegistry
