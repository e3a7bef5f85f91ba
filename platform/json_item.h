// A JSON value with reference semantics: an object or array read out of another item is
// the same node, so a change through one is seen through the other. Member order is kept.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/value.h"

class JSONItem {
  public:
    // A new, empty item; it becomes an object or an array with the first set or add.
    JSONItem();
    // Parses text; malformed text raises JSONException.
    explicit JSONItem(const QString& text);
    static JSONItem Parse(const QString& text);
    // An array item.
    static JSONItem NewArray();
    // An object item with no members.
    static JSONItem NewObject();

    bool IsArray() const;
    bool IsObject() const;
    // Members of an object or elements of an array; 0 for anything else.
    int Count() const;

    // Objects: exact (case-sensitive) member names.
    bool HasName(const QString& name) const;
    QStringList Names() const;
    // The member's value; a missing name raises KeyNotFoundException.
    ::Value Value(const QString& name) const;
    // The member's value, or the default when the name is missing.
    ::Value Lookup(const QString& name, const ::Value& defaultValue) const;
    // Sets or replaces a member, keeping its place when it exists already.
    void SetValue(const QString& name, const ::Value& value);
    void Remove(const QString& name);

    // Arrays: an index out of range raises OutOfBoundsException.
    ::Value ValueAt(int index) const;
    void Add(const ::Value& value);
    void Insert(int index, const ::Value& value);
    void RemoveAt(int index);
    void RemoveAll();

    // Compact text, members in order, doubles with one to fifteen digits after the point.
    QString ToString() const;

    // Same node (not just equal content).
    bool IsSameNode(const JSONItem& other) const;

    // Values read out of an item: text as QString, integers as qint64, doubles as double,
    // booleans as bool, null as an invalid QVariant, objects and arrays as a JSONItem that
    // shares the node. Values written into an item take the same forms, plus int.
    struct Node;

  private:
    explicit JSONItem(std::shared_ptr<Node> node);
    // Refuses a value whose tree holds this node.
    void CheckNoCycle(const ::Value& value) const;
    std::shared_ptr<Node> mNode;
};
Q_DECLARE_METATYPE(JSONItem)
