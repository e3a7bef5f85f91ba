// The menu tree: menu items found by name, a quit item, and the menu bar at the root.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/value.h"

class DesktopMenuItem {
  public:
    DesktopMenuItem() = default;
    explicit DesktopMenuItem(const QString& text, const Value& tag = {}) : Text(text), Tag(tag) {}
    virtual ~DesktopMenuItem() = default;
    DesktopMenuItem(const DesktopMenuItem&) = delete;
    DesktopMenuItem& operator=(const DesktopMenuItem&) = delete;

    virtual QString ClassName() const { return QStringLiteral("DesktopMenuItem"); }

    QString Name;
    QString Text;
    bool AutoEnabled = false;
    bool Visible = true;
    bool Enabled = true;
    Value Tag;

    // "Cmd+Q" style; a separator never gets one, so "assigned" is kept apart from "empty".
    QString Shortcut() const { return mShortcut; }
    bool HasShortcut() const { return mShortcutAssigned; }
    void SetShortcut(const QString& shortcut);

    bool IsSeparator() const { return Text == QLatin1String("-"); }

    // Appends the item as the last child; the parent owns it from then on.
    void AddMenu(std::unique_ptr<DesktopMenuItem> item);
    int Count() const { return static_cast<int>(mChildren.size()); }
    // Raises OutOfBoundsException for a bad index.
    DesktopMenuItem* MenuAt(int index) const;
    // The direct child of that name; raises NilObjectException when there is none.
    DesktopMenuItem* Child(const QString& name) const;
    // The node of that name anywhere below this one (nullptr when none).
    DesktopMenuItem* _Lookup(const QString& name) const;
    DesktopMenuItem* Parent() const { return mParent; }

  private:
    QString mShortcut;
    bool mShortcutAssigned = false;
    DesktopMenuItem* mParent = nullptr;
    std::vector<std::unique_ptr<DesktopMenuItem>> mChildren;
};

// The entry whose choice runs the platform's quit action.
class DesktopQuitMenuItem : public DesktopMenuItem {
  public:
    QString ClassName() const override { return QStringLiteral("DesktopQuitMenuItem"); }
};

class DesktopMenuBar : public DesktopMenuItem {
  public:
    QString ClassName() const override { return QStringLiteral("DesktopMenuBar"); }
};

// The standard editing command an Edit entry stands for ("undo", "cut", ...), or empty.
QString StandardEditCommand(const QString& entryName);
