// The menu bar's tree, the application object's version data and the plain-text file type.
#include <QtTest>

#include "app/app.h"
#include "app/file_type_group.h"
#include "app/main_menu_bar.h"
#include "platform/exceptions.h"
#include "platform/file_type.h"

// The slots run in declaration order in one process and read process-wide objects.
// singleApplicationObject relies on no App existing before it, and the second _Initialize comes
// last.
class TestMenuBar : public QObject {
    Q_OBJECT
  private slots:
    void menuTree_data();
    void menuTree();
    void barHasThreeMenusInOrder();
    void barIsBuiltOnce();
    void quitEntryIsThePlatformQuitItem();
    void singleApplicationObject();
    void fileTypeFieldsAndSingleRegistration();
};

void TestMenuBar::menuTree_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");  // "none" when not assigned at all
    // Top-level rows use an empty parent and positions 0 to 2, so the bar's order is File, Edit,
    // Help.
    QTest::newRow("FileMenu") << "" << 0 << "FileMenu"
                              << "&File"
                              << "";
    QTest::newRow("FileQuit") << "FileMenu" << 0 << "FileQuit"
                              << "&Quit"
                              << "Cmd+Q";
    QTest::newRow("EditMenu") << "" << 1 << "EditMenu"
                              << "&Edit"
                              << "";
    QTest::newRow("EditUndo") << "EditMenu" << 0 << "EditUndo"
                              << "&Undo"
                              << "Cmd+Z";
    // Separators are nodes of their own, with "-" as text and no shortcut at all, and they take
    // positions like any entry.
    QTest::newRow("EditSeparator1") << "EditMenu" << 1 << "EditSeparator1"
                                    << "-"
                                    << "none";
    QTest::newRow("EditCut") << "EditMenu" << 2 << "EditCut"
                             << "Cu&t"
                             << "Cmd+X";
    QTest::newRow("EditCopy") << "EditMenu" << 3 << "EditCopy"
                              << "&Copy"
                              << "Cmd+C";
    QTest::newRow("EditPaste") << "EditMenu" << 4 << "EditPaste"
                               << "&Paste"
                               << "Cmd+V";
    // An empty shortcut, unlike "none", expects HasShortcut to be true and Shortcut to return an
    // empty text.
    QTest::newRow("EditClear") << "EditMenu" << 5 << "EditClear"
                               << "&Delete"
                               << "";
    QTest::newRow("EditSeparator2") << "EditMenu" << 6 << "EditSeparator2"
                                    << "-"
                                    << "none";
    QTest::newRow("EditSelectAll") << "EditMenu" << 7 << "EditSelectAll"
                                   << "Select &All"
                                   << "Cmd+A";
    QTest::newRow("HelpMenu") << "" << 2 << "HelpMenu"
                              << "&Help"
                              << "";
    QTest::newRow("HelpUserGuide") << "HelpMenu" << 0 << "HelpUserGuide"
                                   << "User Guide"
                                   << "";
    // The Help menu's separator is found by this name, not by one built from the menu's prefix.
    QTest::newRow("UntitledSeparator") << "HelpMenu" << 1 << "UntitledSeparator"
                                       << "-"
                                       << "none";
    QTest::newRow("HelpAbout") << "HelpMenu" << 2 << "HelpAbout"
                               << "About"
                               << "";
    QTest::newRow("HelpLicenseAgreement") << "HelpMenu" << 3 << "HelpLicenseAgreement"
                                          << "License Agreement"
                                          << "";
}

void TestMenuBar::menuTree() {
    QFETCH(QString, parent);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);

    MainMenuBar* bar = MainMenuBar::Instance();
    // The bar itself owns the top-level menus, so an empty parent resolves to the bar; any other
    // parent is found by name.
    DesktopMenuItem* owner =
        parent.isEmpty() ? static_cast<DesktopMenuItem*>(bar) : bar->Child(parent);
    DesktopMenuItem* node = owner->MenuAt(position);
    QCOMPARE(node->Name, name);
    QCOMPARE(node->Text, text);
    QVERIFY(node->AutoEnabled);
    QVERIFY(node->Visible);
    // A shortcut must exist exactly when the column is not "none", and its text is compared only
    // when one exists.
    QCOMPARE(node->HasShortcut(), shortcut != "none");
    if (shortcut != "none") QCOMPARE(node->Shortcut(), shortcut);
    // Looking the name up must return the very node reached through the tree, so the name table
    // and the tree agree.
    QCOMPARE(bar->_Lookup(name), node);
}

void TestMenuBar::barHasThreeMenusInOrder() {
    MainMenuBar* bar = MainMenuBar::Instance();
    QCOMPARE(bar->Count(), 3);
    // The counts match the rows above: Quit alone, eight Edit entries with two separators, and
    // four Help entries with one.
    QCOMPARE(bar->MenuAt(0)->Count(), 1);
    QCOMPARE(bar->MenuAt(1)->Count(), 8);
    QCOMPARE(bar->MenuAt(2)->Count(), 4);
    // A name missing from the bar throws NilObjectException instead of returning null.
    QVERIFY_THROWS_EXCEPTION(NilObjectException, bar->Child(QStringLiteral("ViewMenu")));
}

void TestMenuBar::barIsBuiltOnce() {
    MainMenuBar* first = MainMenuBar::Instance();
    // A second Instance call returns the same bar, and the count of 3 shows that no menus were
    // added again.
    QCOMPARE(MainMenuBar::Instance(), first);
    QCOMPARE(first->Count(), 3);
}

void TestMenuBar::quitEntryIsThePlatformQuitItem() {
    DesktopMenuItem* quit = MainMenuBar::Instance()->_Lookup(QStringLiteral("FileQuit"));
    // The quit entry's reported class name and its dynamic type are both checked.
    QCOMPARE(quit->ClassName(), QStringLiteral("DesktopQuitMenuItem"));
    QVERIFY(dynamic_cast<DesktopQuitMenuItem*>(quit));
    // Every other node, separators included, is a plain menu item.
    QCOMPARE(MainMenuBar::Instance()->_Lookup(QStringLiteral("EditCut"))->ClassName(),
             QStringLiteral("DesktopMenuItem"));
}

void TestMenuBar::singleApplicationObject() {
    // The constructor registers the new object as the instance, and nothing before it may have
    // made one.
    QCOMPARE(App::Instance(), nullptr);
    auto* app = new App();
    QCOMPARE(App::Instance(), app);
    QCOMPARE(App::Instance(), app);
    // There is never a second application object.
    QVERIFY_THROWS_EXCEPTION(RuntimeException, App());
    // Of the application events checked, only Opening has a handler.
    QVERIFY(App::IsEventImplemented(QStringLiteral("Opening")));
    QVERIFY(!App::IsEventImplemented(QStringLiteral("UnhandledException")));
    QVERIFY(!App::IsEventImplemented(QStringLiteral("Closing")));
    delete app;
    // Deleting the object clears the instance.
    QCOMPARE(App::Instance(), nullptr);
}

void TestMenuBar::fileTypeFieldsAndSingleRegistration() {
    // Before _Initialize the group's Text slot is null.
    QCOMPARE(FileTypeGroup1::Text(), nullptr);
    FileTypeGroup1::_Initialize();
    FileType* text = FileTypeGroup1::Text();
    QVERIFY(text);
    QCOMPARE(FileTypeGroup1::Text(), text);
    QCOMPARE(text->Name, QStringLiteral("text/txt"));
    // The extensions are separated by ";;", which the dialog filter below turns into "*.txt
    // *.text".
    QCOMPARE(text->Extensions, QStringLiteral(".txt;;.text"));
    QCOMPARE(text->MacType(), QStringLiteral("TEXT"));
    QCOMPARE(text->MacCreator(), QString());
    QCOMPARE(text->MIMEType, QString());
    QVERIFY(text->Imported);
    QCOMPARE(text->ConformsTo, QStringLiteral("public.data, public.content"));
    QCOMPARE(text->UTI, QStringLiteral("public.text"));
    // After one _Initialize the list holds exactly this type, and the registry counts its name
    // once.
    QCOMPARE(FileTypeGroup1::AllFileTypes().size(), size_t(1));
    QCOMPARE(FileTypeGroup1::AllFileTypes().front().get(), text);
    QCOMPARE(FileTypeRegistry::RegistrationCount(QStringLiteral("text/txt")), 1);
    // The save dialog converts the type again: same name, no second registration.
    QCOMPARE(text->ToString(), QStringLiteral("text/txt"));
    QCOMPARE(FileTypeRegistry::RegistrationCount(QStringLiteral("text/txt")), 1);
    QCOMPARE(FileTypeRegistry::DialogFilter(QStringLiteral("text/txt")),
             QStringLiteral("text/txt (*.txt *.text)"));

    // Made again (each start-up of a test process does): the new type takes the slot, and the
    // one made before stays whole in the list instead of being freed under it.
    const std::weak_ptr<FileType> first = FileTypeGroup1::AllFileTypes().front();
    FileTypeGroup1::_Initialize();
    QVERIFY(FileTypeGroup1::Text() != text);
    QCOMPARE(FileTypeGroup1::AllFileTypes().size(), size_t(2));
    QCOMPARE(FileTypeGroup1::AllFileTypes().back().get(), FileTypeGroup1::Text());
    // The weak pointer staying alive shows that the list still owns the first type after the slot
    // moved on.
    QVERIFY(!first.expired());
    QCOMPARE(first.lock()->Name, QStringLiteral("text/txt"));
    // The first type keeps its registration after the second one was made.
    QVERIFY(first.lock()->IsRegistered());
}

// QTEST_MAIN supplies main, which makes the application object and runs the slots in declaration
// order. The moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMenuBar)
#include "test_menu_bar.moc"
