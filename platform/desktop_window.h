// A top-level window that holds its objects by name, takes designer settings, binds menu
// handlers by entry name and raises its window events through the unhandled-exception guard.
#pragma once

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "platform/class_record.h"
#include "platform/design_object.h"
#include "platform/exceptions.h"

class DesktopMenuBar;
class DesktopMenuItem;

class DesktopWindow : public QMainWindow, public DesignObject {
    Q_OBJECT
  public:
    explicit DesktopWindow(const QString& className);
    ~DesktopWindow() override;
    QString ClassName() const override { return mClassName; }

    // The operations every window class inherits from this class, in table order; Refresh and
    // RemoveControl stand twice, once for each of their overloads.
    static QStringList InheritedOperations();
    // The start of a window class's record: its name, this class as its base, and its
    // operation table, the inherited operations first and then the class's own ones.
    static ClassRecord SubclassRecord(const QString& className, const QStringList& ownOperations);

    // Builds the window: _Layout, CreateControls, AddMenuHandlers, then Opening; shows it when
    // its Visible setting is on. Exceptions pass to the caller.
    void Constructor();

    // Shows the window modelessly and brings it to the front, also when it is already visible.
    void Show();

    // The area the controls stand in; its size is the window's content size.
    QWidget* ContentArea() const { return mContent; }

    // Makes a control of class T in the window's content area (an object that is not a
    // widget is made with the window as its parent).
    template <typename T>
    T* __New() {
        if constexpr (std::is_base_of_v<QWidget, T>) {
            return new T(mContent);
        } else {
            return new T(this);
        }
    }

    // Named objects. The window owns what it is given.
    void _AddControl(const QString& name, QObject* object);
    // Raises NilObjectException when no object has that name.
    QObject* _ControlByName(const QString& name) const;
    // The object of that name converted to T; IllegalCastException for another class.
    template <typename T>
    T* ControlAs(const QString& name) const {
        QObject* object = _ControlByName(name);
        if (T* typed = dynamic_cast<T*>(object)) return typed;
        throw IllegalCastException(
            QStringLiteral("The object \"%1\" is not of the expected class").arg(name));
    }
    QStringList ControlNames() const { return mNames; }

    // Menus: the bar is shared, the window only shows it.
    void SetMenuBar(DesktopMenuBar* bar);
    DesktopMenuBar* MenuBar() const { return mMenuBar; }
    void _AddMenuHandler(const QString& entryName, std::function<bool()> handler);
    // Runs what choosing the entry does; false when nothing handled it.
    bool ChooseMenuEntry(const QString& entryName);

    // The window's colour; drawn only when HasBackgroundColor is on, or in the dark
    // appearance, where the program's fixed dark texts need it to stay readable.
    void SetBackgroundColor(const QColor& color);
    QColor BackgroundColor() const { return mBackgroundColor; }
    bool DrawsBackground() const;

    bool IsResizeable() const { return mResizeable; }

  protected:
    virtual void _Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Opening() {}
    virtual void Event_Closing() {}

    bool ApplySetting(const QString& name, const Value& value) override;
    void EndSettings() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Shows the window, placed where its settings say the first time.
    void ShowPlaced();
    void BuildQtMenus();
    void ApplyWindowFlags();
    void ApplyBackground();
    // Applies the size and the title-bar buttons from the settings.
    void ApplyFrame();

    QString mClassName;
    QWidget* mContent;
    QStringList mNames;
    QHash<QString, QPointer<QObject>> mObjects;
    DesktopMenuBar* mMenuBar = nullptr;
    QHash<QString, std::function<bool()>> mMenuHandlers;
    QColor mBackgroundColor;
    bool mHasBackgroundColor = true;
    bool mResizeable = true;
    bool mFramePending = true;
    bool mVisible = true;
    int mWidth = 600, mHeight = 400;
    int mDefaultLocation = 0;
    bool mPlaced = false;  // shown once, where its settings put it
    bool mHasClose = true, mHasMinimize = true, mHasMaximize = true, mHasTitleBar = true;
};

// The live instance of each window class: a weak reference, so a closed window is gone.
namespace ImplicitInstance {
DesktopWindow* Find(const QString& className);
void Set(const QString& className, DesktopWindow* window);
}  // namespace ImplicitInstance

// The accessor of a window class: the live instance, or a new one, built and shown.
template <typename W>
W* WindowInstance() {
    const QString name = W::kClassName;
    if (auto* live = dynamic_cast<W*>(ImplicitInstance::Find(name))) return live;
    auto* window = new W();
    // Marked before it is built, so a call made while it opens finds it instead of
    // building a second window.
    ImplicitInstance::Set(name, window);
    try {
        window->Constructor();
    } catch (...) {
        delete window;
        throw;
    }
    return window;
}
