/*
 * Builds and searches a tree of menu items that own their children through unique_ptr and point
 * back to their parent. Child searches one level and throws when the name is absent, while _Lookup
 * searches the whole subtree and returns nullptr instead.
 */
#include "platform/desktop_menu.h"

#include <QHash>

#include "platform/exceptions.h"

void DesktopMenuItem::SetShortcut(const QString& shortcut) {
    // The flag is set even for an empty shortcut, so HasShortcut tells a cleared shortcut from one
    // never assigned.
    mShortcut = shortcut;
    mShortcutAssigned = true;
}

void DesktopMenuItem::AddMenu(std::unique_ptr<DesktopMenuItem> item) {
    if (!item) throw NilObjectException(QStringLiteral("No menu item to add"));
    // The parent link is set before the move, since the local pointer is empty after push_back.
    item->mParent = this;
    mChildren.push_back(std::move(item));
}

DesktopMenuItem* DesktopMenuItem::MenuAt(int index) const {
    if (index < 0 || index >= Count()) {
        throw OutOfBoundsException(QStringLiteral("Menu index %1 out of range").arg(index));
    }
    return mChildren[static_cast<size_t>(index)].get();
}

DesktopMenuItem* DesktopMenuItem::Child(const QString& name) const {
    for (const auto& child : mChildren) {
        if (child->Name == name) return child.get();
    }
    throw NilObjectException(QStringLiteral("No menu named \"%1\"").arg(name));
}

DesktopMenuItem* DesktopMenuItem::_Lookup(const QString& name) const {
    for (const auto& child : mChildren) {
        if (child->Name == name) return child.get();
        // Depth-first: a child's whole subtree is searched before its next sibling, so with
        // duplicate names the first found in that order wins.
        if (DesktopMenuItem* found = child->_Lookup(name)) return found;
    }
    return nullptr;
}

QString StandardEditCommand(const QString& entryName) {
    static const QHash<QString, QString> commands = {
        {QStringLiteral("EditUndo"), QStringLiteral("undo")},
        {QStringLiteral("EditCut"), QStringLiteral("cut")},
        {QStringLiteral("EditCopy"), QStringLiteral("copy")},
        {QStringLiteral("EditPaste"), QStringLiteral("paste")},
        {QStringLiteral("EditClear"), QStringLiteral("del")},
        {QStringLiteral("EditSelectAll"), QStringLiteral("selectAll")},
    };
    // QHash::value gives an empty string for any name not in the table.
    return commands.value(entryName);
}
