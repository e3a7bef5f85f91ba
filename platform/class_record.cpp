/*
 * Keeps one slot per class name in a function-local static table. Define stores a builder, and
 * Lookup runs it at most once, caching the record behind a shared pointer. References that Lookup
 * returns therefore stay valid when the table rehashes.
 */
#include "platform/class_record.h"

#include <QHash>
#include <memory>

#include "platform/exceptions.h"

namespace {
struct Slot {
    std::function<ClassRecord()> builder;
    std::shared_ptr<const ClassRecord> record;
    int builds = 0;
};
QHash<QString, Slot>& Slots() {
    static QHash<QString, Slot> table;
    return table;
}
}  // namespace

namespace ClassRecords {

void Define(const QString& name, std::function<ClassRecord()> builder) {
    Slot& slot = Slots()[name];
    // A second Define for the same name keeps the first builder, so redefining never replaces a
    // record.
    if (!slot.builder) slot.builder = std::move(builder);
}

void Build(const QString& name) { Lookup(name); }

const ClassRecord& Lookup(const QString& name) {
    auto it = Slots().find(name);
    if (it == Slots().end() || !it->builder) {
        throw KeyNotFoundException(QStringLiteral("No class named \"%1\"").arg(name));
    }
    if (!it->record) {
        it->record = std::make_shared<const ClassRecord>(it->builder());
        ++it->builds;
    }
    return *it->record;
}

bool IsBuilt(const QString& name) {
    const auto it = Slots().constFind(name);
    return it != Slots().constEnd() && it->record != nullptr;
}

int BuildCount(const QString& name) { return Slots().value(name).builds; }

bool IsEventImplemented(const QString& className, const QString& eventName) {
    return Lookup(className).Events.contains(eventName);
}

}  // namespace ClassRecords
