/*
 * A main window whose central content widget holds the controls. Constructor builds it in a fixed
 * order: layout, controls, menu handlers, any pending frame, the Opening event, then the first
 * show if it is visible. ApplySetting takes settings by name. Size and title-bar buttons are only
 * recorded there and applied once by ApplyFrame, either at the end of a batch or straight away
 * outside one. A DesktopMenuBar model is mirrored into Qt menus, and each action reaches
 * ChooseMenuEntry by its entry name. The background follows switches between light and dark
 * appearance. ImplicitInstance keeps one weak pointer per class name.
 */
#include "platform/desktop_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSet>

#include "platform/desktop_application.h"
#include "platform/desktop_menu.h"
#include "platform/unhandled.h"

namespace {
// Judged from the application palette's window colour: a lightness under 128 on Qt's 0–255 scale
// counts as dark.
bool IsDarkAppearance() {
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

// The colours of the light appearance, fixed here. The style's standard palette cannot serve:
// under Qt's GTK theme it is the desktop's palette, dark in a dark appearance.
QPalette LightPalette() {
    const QColor black(0x00, 0x00, 0x00), white(0xFF, 0xFF, 0xFF);
    const QColor button(0xEF, 0xEF, 0xEF);
    // In Qt's argument order this gives black window text and text, the button colour as both
    // button and window, and white light, bright text and base.
    QPalette palette(black, button, white, QColor(0x9F, 0x9F, 0x9F), QColor(0xB8, 0xB8, 0xB8),
                     black, white, white, button);
    palette.setColor(QPalette::Midlight, QColor(0xCA, 0xCA, 0xCA));
    palette.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    palette.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
    // White on this blue is 6:1, so selected text stays readable.
    palette.setColor(QPalette::Highlight, QColor(0x1E, 0x64, 0xB4));
    palette.setColor(QPalette::HighlightedText, white);
    // Hints at 60% black: 5.7:1 on white, where the usual half strength falls short.
    palette.setColor(QPalette::PlaceholderText, QColor(0x00, 0x00, 0x00, 0x99));
    // One grey serves all three disabled text roles. Disabled fields are filled with the button
    // colour instead of white.
    const QColor greyed(0x8C, 0x8C, 0x8C);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, greyed);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, button);
    return palette;
}
}  // namespace

// Closing deletes the window. Because the content widget is its child, it is deleted with it.
DesktopWindow::DesktopWindow(const QString& className)
    : mClassName(className), mContent(new QWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(mContent);
}

DesktopWindow::~DesktopWindow() = default;

// Builds a fresh list on each call, in the table's order.
QStringList DesktopWindow::InheritedOperations() {
    static const char* const kOperations[] = {
        "AcceptFileDrop",
        "AcceptPictureDrop",
        "AcceptRawDataDrop",
        "AcceptTextDrop",
        "AddControl",
        "BitmapForCaching",
        "Close",
        "Constructor",
        "Control",
        "ControlAt",
        "Controls",
        "DrawInto",
        "FocusNext",
        "FocusPrevious",
        "Hide",
        "LastControlIndex",
        "Maximize",
        "Minimize",
        "Objects",
        "Refresh",
        "Refresh",
        "RemoveControl",
        "RemoveControl",
        "Restore",
        "SetFocus",
        "Show",
        "ShowModal",
        "ShowPopover",
        "Window",
        "_AddControl",
        "_AddMenuHandler",
        "_ControlByName",
        "_ControlByNameIndex",
        "_DelayedPopupClose",
        "_DependencyList",
        "_Move",
        "_WindowContainerDeactivated",
        "__New",
    };
    QStringList operations;
    for (const char* name : kOperations) operations << QString::fromLatin1(name);
    return operations;
}

// The inherited operations come first, then the subclass's own, appended as given.
ClassRecord DesktopWindow::SubclassRecord(const QString& className,
                                          const QStringList& ownOperations) {
    ClassRecord record;
    record.Name = className;
    record.Base = QStringLiteral("DesktopWindow");
    record.Operations = InheritedOperations() + ownOperations;
    return record;
}

// _AddMenuHandler throws unless the menu bar already holds the entry, so the bar must be in place
// before AddMenuHandlers runs. The frame is applied before Opening, and the window shows only
// after Opening has run.
void DesktopWindow::Constructor() {
    _Layout();
    CreateControls();
    AddMenuHandlers();
    if (mFramePending) ApplyFrame();
    Event_Opening();
    if (mVisible) ShowPlaced();
}

void DesktopWindow::ShowPlaced() {
    // Placed where its settings say when it first shows, whether it was built visible or
    // hidden and shown later.
    if (!mPlaced && (mDefaultLocation == 2 || mDefaultLocation == 1)) {
        if (QScreen* screen = QApplication::primaryScreen()) {
            QRect frame(QPoint(), sizeHint());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    mPlaced = true;
    show();
}

// Unlike the show at the end of Constructor, this also brings the window to the front and gives it
// the focus.
void DesktopWindow::Show() {
    ShowPlaced();
    raise();
    activateWindow();
}

// Names are unique per window. A null object or a taken name throws and leaves both the map and
// the order list unchanged. mNames keeps the order in which objects were added.
void DesktopWindow::_AddControl(const QString& name, QObject* object) {
    if (!object) throw NilObjectException(QStringLiteral("No object to add as \"%1\"").arg(name));
    if (mObjects.contains(name)) {
        throw UnsupportedOperationException(
            QStringLiteral("An object named \"%1\" exists already").arg(name));
    }
    object->setObjectName(name);
    mObjects.insert(name, object);
    mNames << name;
}

// Throws instead of returning null for an unknown name.
QObject* DesktopWindow::_ControlByName(const QString& name) const {
    QObject* object = mObjects.value(name);
    if (!object) throw NilObjectException(QStringLiteral("No object named \"%1\"").arg(name));
    return object;
}

// A null bar clears the Qt menu bar.
void DesktopWindow::SetMenuBar(DesktopMenuBar* bar) {
    mMenuBar = bar;
    BuildQtMenus();
}

// Builds two levels only: each top menu and its direct entries. The Qt bar is cleared first, so
// calling this again rebuilds the menus rather than adding to them.
void DesktopWindow::BuildQtMenus() {
    QMenuBar* qtBar = menuBar();
    qtBar->clear();
    if (!mMenuBar) return;
    for (int i = 0; i < mMenuBar->Count(); ++i) {
        DesktopMenuItem* menuNode = mMenuBar->MenuAt(i);
        QMenu* menu = qtBar->addMenu(menuNode->Text);
        menu->setObjectName(menuNode->Name);
        menu->menuAction()->setVisible(menuNode->Visible);
        for (int j = 0; j < menuNode->Count(); ++j) {
            DesktopMenuItem* entry = menuNode->MenuAt(j);
            if (entry->IsSeparator()) {
                menu->addSeparator()->setObjectName(entry->Name);
                continue;
            }
            QAction* action = menu->addAction(entry->Text);
            action->setObjectName(entry->Name);
            action->setVisible(entry->Visible);
            // "Cmd+" is the platform's command key: Qt maps Ctrl to Cmd on macOS.
            QString keys = entry->Shortcut();
            // For example "Cmd+S" becomes "Ctrl+S". An empty shortcut leaves the action without
            // one.
            keys.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
            if (!keys.isEmpty()) action->setShortcut(QKeySequence(keys));
            // With this role Qt may move the entry into the application menu on macOS.
            if (dynamic_cast<DesktopQuitMenuItem*>(entry)) action->setMenuRole(QAction::QuitRole);
            const QString name = entry->Name;
            // The name, not the entry, is captured. Handlers registered after the build still take
            // effect, because the lookup happens when the entry is triggered.
            connect(action, &QAction::triggered, this, [this, name] { ChooseMenuEntry(name); });
        }
    }
}

// Registering the same entry again replaces its handler.
void DesktopWindow::_AddMenuHandler(const QString& entryName, std::function<bool()> handler) {
    if (!mMenuBar || !mMenuBar->_Lookup(entryName)) {
        throw NilObjectException(QStringLiteral("No menu entry named \"%1\"").arg(entryName));
    }
    mMenuHandlers.insert(entryName, std::move(handler));
}

// Tried in order: a registered handler, then the quit entry, then a standard edit command on the
// focused widget. Anything else returns false.
bool DesktopWindow::ChooseMenuEntry(const QString& entryName) {
    if (const auto it = mMenuHandlers.constFind(entryName); it != mMenuHandlers.constEnd()) {
        // The handler is copied, so it stays valid even if it changes mMenuHandlers while it runs.
        const std::function<bool()> handler = *it;
        return Guarded<bool>([&] { return handler(); });
    }
    DesktopMenuItem* entry = mMenuBar ? mMenuBar->_Lookup(entryName) : nullptr;
    if (dynamic_cast<DesktopQuitMenuItem*>(entry)) {
        // Quits through the application object when one exists, otherwise ends Qt's event loop
        // directly. Either way the status is 0.
        if (DesktopApplication* app = DesktopApplication::Current()) {
            app->Quit(0);
        } else {
            QCoreApplication::exit(0);
        }
        return true;
    }
    const QString command = StandardEditCommand(entryName);
    QWidget* focus = QApplication::focusWidget();
    // An empty command means the entry is not a standard edit entry. With no focused widget there
    // is nothing to act on.
    if (command.isEmpty() || !focus) return false;
    if (command == QLatin1String("del")) {
        // Text controls have no delete slot: the Delete key removes the selection.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &press);
        QCoreApplication::sendEvent(focus, &release);
        return true;
    }
    // Calls the slot with that name on the focused widget, for example "copy" on a text field.
    // Returns false when the widget has no such slot.
    return QMetaObject::invokeMethod(focus, command.toLatin1().constData());
}

void DesktopWindow::SetBackgroundColor(const QColor& color) {
    mBackgroundColor = color;
    ApplyBackground();
}

// With a valid colour, the background is drawn when HasBackgroundColor is set, and in the dark
// appearance even when it is not.
bool DesktopWindow::DrawsBackground() const {
    return mBackgroundColor.isValid() && (mHasBackgroundColor || IsDarkAppearance());
}

void DesktopWindow::ApplyBackground() {
    if (DrawsBackground()) {
        // A light background drawn in the dark appearance: the controls that keep the
        // platform's colours (labels, check boxes, the popup, hints, buttons) take the light
        // appearance's, or their light texts would vanish on it.
        const bool lightOnDark = IsDarkAppearance() && mBackgroundColor.lightness() >= 128;
        // Otherwise only the window colour of the content's current palette changes.
        QPalette palette = lightOnDark ? LightPalette() : mContent->palette();
        palette.setColor(QPalette::Window, mBackgroundColor);
        mContent->setPalette(palette);
        mContent->setAutoFillBackground(true);
    } else {
        // An empty palette sets no colours, so the content goes back to the palette it inherits.
        mContent->setPalette(QPalette());
        mContent->setAutoFillBackground(false);
    }
}

void DesktopWindow::ApplyWindowFlags() {
    // CustomizeWindowHint turns off the default decorations, so only the hints added below appear.
    // A maximize button also needs the window to be resizeable.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (mHasTitleBar) flags |= Qt::WindowTitleHint;
    if (mHasClose) flags |= Qt::WindowCloseButtonHint;
    if (mHasMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if (mHasMaximize && mResizeable) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

// The content gets at least the set size, or exactly that size when the window is not resizeable.
// The window is then sized to its hint, which includes the menu bar. A fixed window is locked to
// that hint.
void DesktopWindow::ApplyFrame() {
    mFramePending = false;
    ApplyWindowFlags();
    mContent->setMinimumSize(mWidth, mHeight);
    if (!mResizeable) mContent->setFixedSize(mWidth, mHeight);
    resize(sizeHint());
    if (!mResizeable) setFixedSize(sizeHint());
}

// Runs at the end of a settings batch, applying the frame once for all the size and button
// settings in it.
void DesktopWindow::EndSettings() {
    if (mFramePending) ApplyFrame();
}

// Unknown names return false. Names in kept return true and have no effect. Visible and
// DefaultLocation are only recorded; they are read in Constructor and ShowPlaced.
bool DesktopWindow::ApplySetting(const QString& name, const Value& value) {
    static const QSet<QString> kept = {QStringLiteral("MinimumWidth"),
                                       QStringLiteral("MinimumHeight"),
                                       QStringLiteral("MaximumWidth"),
                                       QStringLiteral("MaximumHeight"),
                                       QStringLiteral("Type"),
                                       QStringLiteral("HasFullScreenButton"),
                                       QStringLiteral("FullScreen"),
                                       QStringLiteral("Composite"),
                                       QStringLiteral("ImplicitInstance"),
                                       QStringLiteral("MacProcID")};
    if (name == QLatin1String("Width")) {
        mWidth = value.toInt();
        mFramePending = true;
    } else if (name == QLatin1String("Height")) {
        mHeight = value.toInt();
        mFramePending = true;
    } else if (name == QLatin1String("Title")) {
        setWindowTitle(value.toString());
    } else if (name == QLatin1String("HasCloseButton")) {
        mHasClose = value.toBool();
        mFramePending = true;
    } else if (name == QLatin1String("HasMaximizeButton")) {
        mHasMaximize = value.toBool();
        mFramePending = true;
    } else if (name == QLatin1String("HasMinimizeButton")) {
        mHasMinimize = value.toBool();
        mFramePending = true;
    } else if (name == QLatin1String("HasTitleBar")) {
        mHasTitleBar = value.toBool();
        mFramePending = true;
    } else if (name == QLatin1String("Resizeable")) {
        mResizeable = value.toBool();
        mFramePending = true;
    } else if (name == QLatin1String("DefaultLocation")) {
        mDefaultLocation = value.toInt();
    } else if (name == QLatin1String("Visible")) {
        mVisible = value.toBool();
    } else if (name == QLatin1String("HasBackgroundColor")) {
        mHasBackgroundColor = value.toBool();
        ApplyBackground();
    } else if (name == QLatin1String("BackgroundColor")) {
        SetBackgroundColor(value.value<QColor>());
    } else {
        return kept.contains(name);
    }
    // The size and the title-bar buttons are worked out once, at the end of a batch.
    if (mFramePending && !InSettingsBatch()) ApplyFrame();
    return true;
}

// Closing is raised before Qt handles the close. The window is then deleted because of
// WA_DeleteOnClose.
void DesktopWindow::closeEvent(QCloseEvent* event) {
    GuardedVoid([this] { Event_Closing(); });
    QMainWindow::closeEvent(event);
}

void DesktopWindow::changeEvent(QEvent* event) {
    // Can arrive while mContent is still null, hence the check.
    if (event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange) {
        // Follow a switch between the light and the dark appearance while the program runs.
        if (mContent) ApplyBackground();
    }
    QMainWindow::changeEvent(event);
}

namespace ImplicitInstance {
namespace {
// Created on first use. QPointer becomes null when its window is deleted, so a closed window is
// never handed out.
QHash<QString, QPointer<DesktopWindow>>& Live() {
    static QHash<QString, QPointer<DesktopWindow>> live;
    return live;
}
}  // namespace

// Returns null for an unknown class name or a window that has been closed.
DesktopWindow* Find(const QString& className) { return Live().value(className).data(); }

// Replaces any window already stored under that name.
void Set(const QString& className, DesktopWindow* window) { Live().insert(className, window); }

}  // namespace ImplicitInstance
