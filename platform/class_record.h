// Run-time descriptions of the program's classes, built once per run.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

struct ClassRecord {
    QString Name;
    QString Base;
    QStringList Operations;  // table order, inherited ones first
    QStringList StateFields;
    QStringList Events;  // the events the class implements
    QList<QPair<QString, QString>> Attributes;
};

namespace ClassRecords {
// Registers a builder; the record is built on its first lookup, once.
void Define(const QString& name, std::function<ClassRecord()> builder);
// Builds the record when it is not built yet (the start-up initialisers call this).
void Build(const QString& name);
// The record; raises KeyNotFoundException for an unknown class.
const ClassRecord& Lookup(const QString& name);
bool IsBuilt(const QString& name);
// How many times the record was built (once at most).
int BuildCount(const QString& name);
bool IsEventImplemented(const QString& className, const QString& eventName);
}  // namespace ClassRecords

namespace ClassRecords {
// Defines the class when it is not yet defined and returns its record, built once.
inline const ClassRecord& Ensure(const QString& name, std::function<ClassRecord()> builder) {
    Define(name, std::move(builder));
    return Lookup(name);
}
}  // namespace ClassRecords

namespace ClassRecords {
// Whether class C (with its kClassName and BuildClassRecord) handles the event; the first
// question builds the class's record.
template <typename C>
bool ClassImplementsEvent(const QString& eventName) {
    return Ensure(QString::fromLatin1(C::kClassName), &C::BuildClassRecord)
        .Events.contains(eventName);
}
}  // namespace ClassRecords
