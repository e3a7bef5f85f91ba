/*
 * Builds the program's single menu bar on first use and keeps it in a function-local holder until
 * the process ends. Constructor adds File, Edit and Help through Untitled0 to Untitled2. Edit and
 * Help go through BuildMenu, which adds the top menu and then attaches each entry by looking that
 * menu up by name. MakeNode gives every node the same settings. BuildClassRecord describes the
 * class to the class-record registry.
 */
#include "app/main_menu_bar.h"

#include <memory>

namespace {

// A function-local static is made on its first call, so it exists whatever order start-up runs in.
std::unique_ptr<MainMenuBar>& Holder() {
    static std::unique_ptr<MainMenuBar> holder;
    return holder;
}

// Settings in the order every node gets them; separators get no shortcut at all.
template <typename Item = DesktopMenuItem>
std::unique_ptr<DesktopMenuItem> MakeNode(const char* name, const char* text,
                                          const char* shortcut) {
    // Item defaults to DesktopMenuItem; File's Quit entry passes DesktopQuitMenuItem, and both
    // come back through the base pointer type.
    auto item = std::make_unique<Item>();
    item->Name = QString::fromLatin1(name);
    item->AutoEnabled = true;
    item->Text = QString::fromLatin1(text);
    item->Visible = true;
    // An empty string still calls SetShortcut, with no key; only nullptr, used for separators,
    // skips it.
    if (shortcut) item->SetShortcut(QString::fromLatin1(shortcut));
    return item;
}

struct Entry {
    const char* name;
    const char* text;
    const char* shortcut;  // nullptr on separators
};

void BuildMenu(MainMenuBar& bar, const char* menuName, const char* menuText,
               std::initializer_list<Entry> entries) {
    // The top menu has to be added before the loop, because each entry is attached through
    // Child(menuName), a lookup by that same name.
    bar.AddMenu(MakeNode(menuName, menuText, ""));
    for (const Entry& entry : entries) {
        bar.Child(QString::fromLatin1(menuName))
            ->AddMenu(MakeNode(entry.name, entry.text, entry.shortcut));
    }
}

}  // namespace

MainMenuBar* MainMenuBar::Instance() {
    if (!Holder()) {
        auto bar = std::make_unique<MainMenuBar>();
        bar->Constructor();
        Holder() = std::move(bar);
    }
    return Holder().get();
}

// The menus are added in this order: File, then Edit, then Help.
void MainMenuBar::Constructor() {
    Untitled0();
    Untitled1();
    Untitled2();
}

void MainMenuBar::Untitled0() {
    // File is built here rather than through BuildMenu, because its one entry needs the
    // DesktopQuitMenuItem type, and BuildMenu always makes the default item type.
    AddMenu(MakeNode("FileMenu", "&File", ""));
    Child(QStringLiteral("FileMenu"))
        ->AddMenu(MakeNode<DesktopQuitMenuItem>("FileQuit", "&Quit", "Cmd+Q"));
}

void MainMenuBar::Untitled1() {
    // Separators are the entries whose text is "-" and whose shortcut is nullptr; Delete passes an
    // empty shortcut, so it gets a SetShortcut call with no key.
    BuildMenu(*this, "EditMenu", "&Edit",
              {{"EditUndo", "&Undo", "Cmd+Z"},
               {"EditSeparator1", "-", nullptr},
               {"EditCut", "Cu&t", "Cmd+X"},
               {"EditCopy", "&Copy", "Cmd+C"},
               {"EditPaste", "&Paste", "Cmd+V"},
               {"EditClear", "&Delete", ""},
               {"EditSeparator2", "-", nullptr},
               {"EditSelectAll", "Select &All", "Cmd+A"}});
}

void MainMenuBar::Untitled2() {
    BuildMenu(*this, "HelpMenu", "&Help",
              {{"HelpUserGuide", "User Guide", ""},
               {"UntitledSeparator", "-", nullptr},
               {"HelpAbout", "About", ""},
               {"HelpLicenseAgreement", "License Agreement", ""}});
}

ClassRecord MainMenuBar::BuildClassRecord() {
    ClassRecord record;
    // This qualified name differs from kClassName, which is the key DefineProgramClassRecords
    // registers this builder under.
    record.Name = QStringLiteral("MainMenuBar.MainMenuBar");
    record.Base = QStringLiteral("DesktopMenuBar");
    record.Operations = {QStringLiteral("AddMenu"),
                         QStringLiteral("AddMenuAt"),
                         QStringLiteral("Child"),
                         QStringLiteral("Clone"),
                         QStringLiteral("Close"),
                         QStringLiteral("Constructor"),
                         QStringLiteral("Constructor"),
                         QStringLiteral("Constructor"),
                         QStringLiteral("Count"),
                         QStringLiteral("Handle"),
                         QStringLiteral("Handle"),
                         QStringLiteral("MenuAt"),
                         QStringLiteral("PopUp"),
                         QStringLiteral("PopUp"),
                         QStringLiteral("RemoveMenuAt"),
                         QStringLiteral("_DependencyList"),
                         QStringLiteral("_DisableEntirely"),
                         QStringLiteral("_Lookup"),
                         QStringLiteral("_Lookup"),
                         QStringLiteral("_SanityCheckMenuToAdd"),
                         QStringLiteral("_SelfEnable"),
                         QStringLiteral("_Swap"),
                         QStringLiteral("_InstallClone"),
                         QStringLiteral("Untitled0"),
                         QStringLiteral("Untitled1"),
                         QStringLiteral("Untitled2")};
    return record;
}
