// The framework layer: named objects, designer settings, the handler guard, menus bound by
// name, plain-text labels, files and class records.
#include <QClipboard>
#include <QtTest>
#include <cerrno>

#include "platform/class_record.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_menu.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/desktop_window.h"
#include "platform/exceptions.h"
#include "platform/folder_item.h"
#include "platform/text_streams.h"
#include "support/recording_services.h"

namespace {

// A window with two controls, used by the control-lookup and menu tests; its controls are only
// there once Constructor() has been called.
class TestWindow : public DesktopWindow {
  public:
    TestWindow() : DesktopWindow(QStringLiteral("TestWindow")) {}
    // Optional hook for the Closing event; it is empty unless a test sets it, and the menu test
    // makes it throw to show that a failing Closing handler is reported while the window still
    // closes.
    std::function<void()> OnClosing;

  protected:
    // The order of the _AddControl calls sets the order of ControlNames(), which the first test
    // compares against {"lblName", "btnGo"}.
    void CreateControls() override {
        _AddControl(QStringLiteral("lblName"), __New<DesktopLabel>());
        _AddControl(QStringLiteral("btnGo"), __New<DesktopCustomButton>());
    }
    void Event_Closing() override {
        // The check is needed because calling an empty std::function throws
        // std::bad_function_call.
        if (OnClosing) OnClosing();
    }
};

// Gives "<missing>" for a file that cannot be opened, so an absent file fails a comparison visibly
// instead of passing for an empty one.
QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

// Fails on a short write as well as on a failed open: for "kept" write() must return 4.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Qt Test runs each private slot as one test, and each test builds its own services, windows and
// temporary folders.
class TestFramework : public QObject {
    Q_OBJECT
  private slots:
    void namedObjectsAreFoundAndCheckedByClass();
    void designerSettingsReachTheWidget();
    void unknownSettingIsRefused();
    void exceptionFromBoundHandlerIsReportedAndLoopGoesOn();
    void menuHandlersAreBoundByEntryName();
    // Qt Test calls this before the slot of the same name and runs that slot once for each row it
    // adds.
    void editEntriesActOnTheFocusedTextControl_data();
    void editEntriesActOnTheFocusedTextControl();
    void textAreaGivesBackWhatWasWritten();
    void labelsAndMessagesShowPlainText();
    void textAreaMouseDownMayConsumeTheClick();
    void outputStreamReplacesOnlyWhenWhollyWritten();
    void outputStreamCloseFailureCarriesErrorNumber();
    void folderItemNavigates();
    void classRecordIsBuiltOnce();
};

void TestFramework::namedObjectsAreFoundAndCheckedByClass() {
    RecordingServices services;
    TestWindow window;
    window.Constructor();
    QCOMPARE(window.ControlNames(), QStringList({"lblName", "btnGo"}));
    QVERIFY(window.ControlAs<DesktopLabel>(QStringLiteral("lblName")));
    QCOMPARE(window.ControlAs<DesktopLabel>(QStringLiteral("lblName"))->objectName(),
             QStringLiteral("lblName"));
    // The name exists but holds a label, so asking for a text field throws IllegalCastException
    // rather than giving a null pointer; an unknown name throws NilObjectException instead.
    QVERIFY_THROWS_EXCEPTION(IllegalCastException,
                             window.ControlAs<DesktopTextField>(QStringLiteral("lblName")));
    QVERIFY_THROWS_EXCEPTION(NilObjectException, window._ControlByName(QStringLiteral("lblNone")));
    // A name is taken once.
    QVERIFY_THROWS_EXCEPTION(RuntimeException,
                             window._AddControl(QStringLiteral("lblName"), new QObject(&window)));
}

void TestFramework::designerSettingsReachTheWidget() {
    auto* field = new DesktopTextField();
    // The unique_ptr owns the field, so it is deleted even when a failing QCOMPARE returns from
    // the test early.
    std::unique_ptr<QWidget> owner(field);
    field->SetBackgroundColor(QColor(0xFF, 0xFF, 0xFF));
    field->SetTextColor(QColor(0x00, 0x00, 0x00));
    // Settings are typed values applied by name: Left/Top/Width/Height give the geometry (20, 96,
    // 430, 26), FontSize 14.0f gives a 14-pixel font, and TabStop false gives Qt::ClickFocus.
    _SetProperties(field, {{"Left", qint64(20)},
                           {"Top", qint64(96)},
                           {"Width", qint64(430)},
                           {"Height", qint64(26)},
                           {"TabStop", false},
                           {"FontName", QStringLiteral("System")},
                           {"FontSize", 14.0f},
                           {"Bold", true},
                           {"Hint", QStringLiteral("Title...")},
                           {"Text", QString()}});
    QCOMPARE(field->geometry(), QRect(20, 96, 430, 26));
    QCOMPARE(field->font().pixelSize(), 14);
    QVERIFY(field->font().bold());
    QCOMPARE(field->placeholderText(), QStringLiteral("Title..."));
    QCOMPARE(field->Text(), QString());
    // ClickFocus: the field still takes the focus when clicked, but Tab passes it by.
    QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
    // Colours set in code hold in every colour group, so the dark appearance keeps them.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(field->palette().color(group, QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(field->palette().color(group, QPalette::Text), QColor(0, 0, 0));
    }
    // Setting() gives back the value a setting was given by name.
    QCOMPARE(field->Setting(QStringLiteral("Hint")).toString(), QStringLiteral("Title..."));
}

void TestFramework::unknownSettingIsRefused() {
    DesktopLabel label;
    // A misspelt name such as "Txet" is refused with KeyNotFoundException rather than ignored.
    QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, _SetProperties(&label, {{"Txet", QString()}}));
    // A button has no Transparent setting; a label has no Caption.
    DesktopCustomButton button;
    QVERIFY_THROWS_EXCEPTION(KeyNotFoundException,
                             _SetProperties(&button, {{"Transparent", false}}));
    QVERIFY_THROWS_EXCEPTION(KeyNotFoundException,
                             _SetProperties(&label, {{"Caption", QString()}}));
    // The settings before the bad one stay applied.
    try {
        // The exception is swallowed so the test can go on and read the label; only the fact that
        // Text was kept is checked.
        _SetProperties(&label, {{"Text", QStringLiteral("kept")}, {"Bogus", 1}});
    } catch (const KeyNotFoundException&) {
    }
    QCOMPARE(label.text(), QStringLiteral("kept"));
}

void TestFramework::exceptionFromBoundHandlerIsReportedAndLoopGoesOn() {
    RecordingServices services;
    DesktopCustomButton button;
    // A click with no position lands on the widget's centre, so the button needs a size for the
    // press to hit it.
    button.resize(80, 30);
    int presses = 0;
    // The handler throws on every press, and the guard around bound handlers must turn that into
    // one message naming IOException and its text.
    button.Pressed.Bind([&](DesktopCustomButton&) {
        ++presses;
        throw IOException(QStringLiteral("disk on fire"));
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(presses, 1);
    QCOMPARE(services.Messages.size(), 1);
    QVERIFY(services.Messages[0].contains(QStringLiteral("IOException")));
    QVERIFY(services.Messages[0].contains(QStringLiteral("disk on fire")));
    // The event loop goes on: a timer still fires and the button still works.
    bool fired = false;
    // A zero-delay single shot fires on a later pass of the event loop, which QTRY_VERIFY keeps
    // running until fired is set or it times out.
    QTimer::singleShot(0, [&] { fired = true; });
    QTRY_VERIFY(fired);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(presses, 2);

    // A disabled button raises nothing.
    button.SetEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(presses, 2);
}

void TestFramework::menuHandlersAreBoundByEntryName() {
    RecordingServices services;
    DesktopMenuBar bar;
    // The menu tree takes ownership through unique_ptr; handlers are found by Name ("HelpAbout"),
    // not by the shown caption.
    auto help = std::make_unique<DesktopMenuItem>(QStringLiteral("&Help"));
    help->Name = QStringLiteral("HelpMenu");
    auto about = std::make_unique<DesktopMenuItem>(QStringLiteral("About"));
    about->Name = QStringLiteral("HelpAbout");
    help->AddMenu(std::move(about));
    bar.AddMenu(std::move(help));

    // Made with new because closing is expected to delete the window, as the QPointer check at the
    // end shows.
    auto* window = new TestWindow();
    window->Constructor();
    window->SetMenuBar(&bar);
    int chosen = 0;
    // A handler returns bool, and ChooseMenuEntry passes it on: true here, false further down
    // where the handler throws.
    window->_AddMenuHandler(QStringLiteral("HelpAbout"), [&] {
        ++chosen;
        return true;
    });
    // No entry is named "HelpNothing", so binding to it throws NilObjectException instead of
    // keeping a handler that could never run.
    QVERIFY_THROWS_EXCEPTION(
        NilObjectException,
        window->_AddMenuHandler(QStringLiteral("HelpNothing"), [] { return true; }));
    QVERIFY(window->ChooseMenuEntry(QStringLiteral("HelpAbout")));
    QCOMPARE(chosen, 1);
    // The Qt action of the entry runs the same handler.
    auto* action = window->findChild<QAction*>(QStringLiteral("HelpAbout"));
    QVERIFY(action);
    action->trigger();
    QCOMPARE(chosen, 2);

    // A throwing menu action is reported; a throwing Closing handler too, and the window closes.
    window->_AddMenuHandler(QStringLiteral("HelpAbout"),
                            []() -> bool { throw JSONException(QStringLiteral("bad menu")); });
    QVERIFY(!window->ChooseMenuEntry(QStringLiteral("HelpAbout")));
    window->OnClosing = [] { throw IOException(QStringLiteral("bad close")); };
    QPointer<TestWindow> watch(window);
    window->close();
    // Two messages, in the order the failures happened: the menu action first, then the Closing
    // handler.
    QCOMPARE(services.Messages.size(), 2);
    QVERIFY(services.Messages[0].contains(QStringLiteral("bad menu")));
    QVERIFY(services.Messages[1].contains(QStringLiteral("bad close")));
    // QTRY_VERIFY keeps the event loop running, so a deletion that comes later is still seen.
    QTRY_VERIFY(watch.isNull());
}

// Worked rows: cut removes "Drive" and puts it on the clipboard; paste replaces "Drive" with "Dawn
// " to give "Night Dawn "; EditClear deletes "Drive" and leaves the clipboard alone.
void TestFramework::editEntriesActOnTheFocusedTextControl_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("clipboardAfter");
    // The field holds "Night Drive" with "Drive" selected; the clipboard holds "Dawn ".
    QTest::newRow("cut") << "EditCut"
                         << "Night "
                         << "Drive";
    QTest::newRow("copy") << "EditCopy"
                          << "Night Drive"
                          << "Drive";
    QTest::newRow("paste") << "EditPaste"
                           << "Night Dawn "
                           << "Dawn ";
    QTest::newRow("delete") << "EditClear"
                            << "Night "
                            << "Dawn ";
    // Selecting everything changes no text, so the test then chooses EditClear, and the field ends
    // empty.
    QTest::newRow("select all, then delete") << "EditSelectAll"
                                             << ""
                                             << "Dawn ";
}

void TestFramework::editEntriesActOnTheFocusedTextControl() {
    QFETCH(QString, entry);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, clipboardAfter);

    DesktopMenuBar bar;
    auto edit = std::make_unique<DesktopMenuItem>(QStringLiteral("&Edit"));
    edit->Name = QStringLiteral("EditMenu");
    for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
        auto item = std::make_unique<DesktopMenuItem>(QString::fromLatin1(name));
        item->Name = QString::fromLatin1(name);
        edit->AddMenu(std::move(item));
    }
    bar.AddMenu(std::move(edit));

    TestWindow window;
    window.Constructor();
    window.SetMenuBar(&bar);
    // The edit entries act on the text control that has the focus, so the field must be in the
    // window and focused; QTRY_VERIFY waits because the focus follows the window's activation.
    auto* field = new DesktopTextField(window.ContentArea());
    field->SetText(QStringLiteral("Night Drive"));
    field->show();
    window.activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Starting at 6 and 5 long, this selects "Drive" in "Night Drive".
    field->setSelection(6, 5);
    // The clipboard is set last, so cut and copy are seen to overwrite it, and clear and paste are
    // seen to leave it alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("Dawn "));

    QVERIFY(window.ChooseMenuEntry(entry));
    if (entry == QLatin1String("EditSelectAll")) {
        QCOMPARE(field->selectedText(), QStringLiteral("Night Drive"));
        QVERIFY(window.ChooseMenuEntry(QStringLiteral("EditClear")));
    }
    QCOMPARE(field->Text(), fieldAfter);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
}

void TestFramework::textAreaGivesBackWhatWasWritten() {
    DesktopTextArea area;
    // A blank line, a no-break space, a tab and no final newline must all come back exactly as
    // written.
    const QString text = QStringLiteral("Hook line\n\n#lo\u00A0fi #Synth\twave\nlast");
    area.SetText(text);
    QCOMPARE(area.Text(), text);
}

void TestFramework::labelsAndMessagesShowPlainText() {
    DesktopLabel label;
    // The label shows text as plain text, so markup and "&" appear as written and Text() gives
    // them back unchanged.
    label.SetText(QStringLiteral("<b>Unable</b> & <a href='x'>link</a>"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.Text(), QStringLiteral("<b>Unable</b> & <a href='x'>link</a>"));
}

void TestFramework::textAreaMouseDownMayConsumeTheClick() {
    DesktopTextArea area;
    area.resize(200, 100);
    area.show();
    QList<QPoint> clicks;
    bool consume = true;
    // Returning true consumes the click: the area then does not take the focus. The coordinates
    // given are those of the viewport, (10, 12) here.
    area.MouseDown.Bind([&](DesktopTextArea& sender, int x, int y) {
        Q_ASSERT(&sender == &area);
        clicks << QPoint(x, y);
        return consume;
    });
    QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, QPoint(10, 12));
    QCOMPARE(clicks, QList<QPoint>({QPoint(10, 12)}));
    QVERIFY(!area.hasFocus());
    // With consume false the click goes through to the area; only the number of calls is checked.
    consume = false;
    area.activateWindow();
    QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks.size(), 2);
}

void TestFramework::outputStreamReplacesOnlyWhenWhollyWritten() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tags.txt"));
    {
        // Each block destroys its stream before the file is read.
        auto stream = TextOutputStream::Create(FolderItem(path));
        stream->Write(QStringLiteral("first"));
        stream->Close();
    }
    QCOMPARE(ReadFile(path), QStringLiteral("first"));
    {
        // Abandoned before Close: the earlier file stays whole.
        auto stream = TextOutputStream::Create(FolderItem(path));
        stream->Write(QStringLiteral("second, half written"));
    }
    QCOMPARE(ReadFile(path), QStringLiteral("first"));
    {
        auto stream = TextOutputStream::Create(FolderItem(path));
        // ReadFile decodes UTF-8, so "café" matches only if the stream writes UTF-8.
        stream->Write(QStringLiteral("caf\u00e9\n"));
        stream->Close();
    }
    QCOMPARE(ReadFile(path), QStringLiteral("caf\u00e9\n"));
    // A file whose folder is a plain file cannot be made.
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    // With a plain file named "plain", "plain/x.txt" has no folder to go in, and Create fails at
    // once with IOException.
    QFile(notAFolder).open(QIODevice::WriteOnly);
    QVERIFY_THROWS_EXCEPTION(IOException,
                             TextOutputStream::Create(FolderItem(notAFolder + "/x.txt")));
    // Opening a file that does not exist throws IOException too.
    QVERIFY_THROWS_EXCEPTION(IOException, TextInputStream::Open(FolderItem(dir.filePath("none"))));
}

void TestFramework::outputStreamCloseFailureCarriesErrorNumber() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tags.txt"));
    auto stream = TextOutputStream::Create(FolderItem(path));
    stream->Write(QStringLiteral("new tags"));
    // Meanwhile a folder with a file in it took the name: the text cannot be put in its place.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tags.txt")));
    QVERIFY(WriteAll(dir.filePath(QStringLiteral("tags.txt/kept.txt")), "kept"));
    try {
        // Close is the step that puts the text in place, so a folder that has taken the name makes
        // it fail here with EISDIR.
        stream->Close();
        QFAIL("no exception");
    } catch (const IOException& e) {
        QCOMPARE(e.ErrorNumber, EISDIR);
        QCOMPARE(e.Message, QStringLiteral("Is a directory"));
    }
    QCOMPARE(ReadFile(dir.filePath(QStringLiteral("tags.txt/kept.txt"))), QStringLiteral("kept"));
    // After the failure the folder and its file are untouched, and no stray file is left beside
    // them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestFramework::folderItemNavigates() {
    QTemporaryDir dir;
    const FolderItem folder(dir.path());
    QVERIFY(folder.IsFolder());
    // A child that does not exist still has a name, a parent and a URL, all worked out from its
    // path.
    const FolderItem child = folder.Child(QStringLiteral("User Guide.html"));
    QVERIFY(!child.Exists());
    QCOMPARE(child.Parent().NativePath(), folder.NativePath());
    QCOMPARE(child.Name(), QStringLiteral("User Guide.html"));
    QVERIFY(child.URLPath().startsWith(QStringLiteral("file:///")));
    // The space in "User Guide.html" is percent-encoded as %20 in the URL.
    QVERIFY(child.URLPath().endsWith(QStringLiteral("/User%20Guide.html")));
    // An alias is followed to the item it stands for.
    const QString target = dir.filePath(QStringLiteral("real.txt"));
    QFile(target).open(QIODevice::WriteOnly);
    // QFile::link makes a symbolic link, and a FolderItem made from the link reports the target's
    // name, "real.txt".
    QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("alias.txt"))));
    QCOMPARE(FolderItem(dir.filePath(QStringLiteral("alias.txt"))).Name(),
             QStringLiteral("real.txt"));
    // The root folder has no parent, so Parent() throws NilObjectException.
    QVERIFY_THROWS_EXCEPTION(NilObjectException, FolderItem(QStringLiteral("/")).Parent());
}

void TestFramework::classRecordIsBuiltOnce() {
    int builds = 0;
    // The builder runs only when the record is first needed. After two IsEventImplemented calls
    // and one Build it has run once: builds == 1.
    ClassRecords::Define(QStringLiteral("Sample"), [&] {
        ++builds;
        ClassRecord record;
        record.Name = QStringLiteral("Sample");
        record.Events = {QStringLiteral("Opening")};
        return record;
    });
    QVERIFY(ClassRecords::IsEventImplemented(QStringLiteral("Sample"), QStringLiteral("Opening")));
    QVERIFY(!ClassRecords::IsEventImplemented(QStringLiteral("Sample"), QStringLiteral("Closing")));
    ClassRecords::Build(QStringLiteral("Sample"));
    QCOMPARE(builds, 1);
    // A class name that was never defined throws KeyNotFoundException.
    QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, ClassRecords::Lookup(QStringLiteral("Nothing")));
}

// QTEST_MAIN supplies main(). The test class is declared in this .cpp with Q_OBJECT, so its moc
// output is included below.
QTEST_MAIN(TestFramework)
#include "test_framework.moc"
