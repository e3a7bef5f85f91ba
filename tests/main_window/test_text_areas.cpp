// The main window's four text areas as the user meets them: what the Tab key does in each,
// the selection of an area without the focus, and which areas mark misspelled words.
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "main_window/win_main.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_popup_menu.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/spell_checker.h"
#include "support/recording_services.h"
#include "support/text_area_probe.h"

namespace {

// Object names of the four areas, used both as data rows and to fill every area with the same
// text.
const QStringList kAreas = {"txtDescription", "txtKeywords", "txtTikTokHashtags", "txtYouTubeRuda"};

}  // namespace

// A window is built fresh for each test, while one spell checker, reading the test's own
// dictionary, serves the whole run.
class TestTextAreas : public QObject {
    Q_OBJECT

  private slots:
    // initTestCase swaps the shared checker once for the whole run; init opens a new window for
    // each test and cleanup deletes it, so no text or focus carries over.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void TabInKeywordsNeverTypesATab_data();
    void TabInKeywordsNeverTypesATab();
    void TabTypesATabWhereTabsAreAllowed_data();
    void TabTypesATabWhereTabsAreAllowed();
    void SelectionHiddenWithoutTheFocus_data();
    void SelectionHiddenWithoutTheFocus();
    void MisspelledWordsMarkedOutsideTheYouTubePane();
    void DictionaryReadOnlyOnceTheFormIsEdited_data();
    void DictionaryReadOnlyOnceTheFormIsEdited();
    void SelectionStaysShownWhileTheContextMenuIsOpen();

  private:
    // Looks an area up by its object name, so the data rows can name areas as plain strings.
    DesktopTextArea* Area(const QString& name) const {
        return mWindow->ControlAs<DesktopTextArea>(name);
    }
    // A click into the area: the user's way of giving it the focus.
    void ClickInto(DesktopTextArea* area);

    // Declared before the checker, so the folder is removed only after the checker that reads from
    // it is gone.
    QTemporaryDir mDictionaryFolder;
    // Holds the checker that was shared before the run, handed back in cleanupTestCase.
    std::unique_ptr<SpellChecker> mSystemChecker;
    RecordingServices mServices;
    winMain* mWindow = nullptr;
};

void TestTextAreas::initTestCase() {
    // A dictionary of the test's own, so that the user's language changes nothing here.
    QVERIFY(mDictionaryFolder.isValid());
    // Writes en_US.aff and en_US.dic; the .dic's first line is the word count, 3, for night, drive
    // and retro, so "nihgt", "teh", "citty" and "drvie" are all unknown words.
    for (const auto& [suffix, content] :
         {std::pair{".aff", QByteArray("SET UTF-8\nTRY esianrtolcdugmphbyfvkwz\n")},
          std::pair{".dic", QByteArray("3\nnight\ndrive\nretro\n")}}) {
        QFile file(mDictionaryFolder.filePath(QStringLiteral("en_US") + QLatin1String(suffix)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // ReplaceShared hands back the checker it displaces, which is kept here for the restore.
    mSystemChecker = SpellChecker::ReplaceShared(std::make_unique<SpellChecker>(
        QStringList{mDictionaryFolder.path()}, QStringLiteral("en_US")));
}

void TestTextAreas::cleanupTestCase() { SpellChecker::ReplaceShared(std::move(mSystemChecker)); }

void TestTextAreas::init() {
    // The window must be active, or keys sent to its window handle would not reach the focused
    // area.
    mWindow = winMain::Instance();
    QVERIFY(mWindow);
    mWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mWindow));
}

void TestTextAreas::cleanup() {
    delete mWindow;
    mWindow = nullptr;
}

void TestTextAreas::ClickInto(DesktopTextArea* area) {
    // (8, 8) lies inside the viewport near its first line; QTRY waits because the focus change can
    // arrive after the click returns.
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
    QTRY_COMPARE(QApplication::focusWidget(), area);
}

void TestTextAreas::TabInKeywordsNeverTypesATab_data() {
    QTest::addColumn<int>("modifiers");
    // Stored as an int and cast back to Qt::KeyboardModifiers at the key click.
    QTest::newRow("Tab") << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << int(Qt::ShiftModifier);
    QTest::newRow("Alt+Tab") << int(Qt::AltModifier);
}

// If a tab had been typed, the key words would not read "synthwaveretro" and the quick build would
// not show "#Synthwaveretro"; the YouTube pane must be free of tabs too.
void TestTextAreas::TabInKeywordsNeverTypesATab() {
    QFETCH(int, modifiers);
    // The only tab stop of the window: the focus has nowhere else to go, and stays.
    DesktopTextArea* keywords = mWindow->txtKeywords();
    ClickInto(keywords);
    Type(mWindow->windowHandle(), QStringLiteral("synthwave"));
    QTest::keyClick(mWindow->windowHandle(), Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
    Type(mWindow->windowHandle(), QStringLiteral("retro"));
    QCOMPARE(keywords->Text(), QStringLiteral("synthwaveretro"));
    QCOMPARE(QApplication::focusWidget(), keywords);

    QTest::mouseClick(mWindow->btnGenerateQuick(), Qt::LeftButton);
    QVERIFY(mWindow->txtTikTokHashtags()->Text().contains(QLatin1String("#Synthwaveretro")));
    QVERIFY(!mWindow->txtYouTubeRuda()->Text().contains(u'\t'));
}

void TestTextAreas::TabTypesATabWhereTabsAreAllowed_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"txtDescription", "txtTikTokHashtags", "txtYouTubeRuda"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestTextAreas::TabTypesATabWhereTabsAreAllowed() {
    QFETCH(QString, name);
    DesktopTextArea* area = Area(name);
    ClickInto(area);
    // Selecting everything first makes the typed text replace whatever the area held, so the
    // result is exactly "night\tdrive".
    area->selectAll();
    Type(mWindow->windowHandle(), QStringLiteral("night"));
    QTest::keyClick(mWindow->windowHandle(), Qt::Key_Tab);
    Type(mWindow->windowHandle(), QStringLiteral("drive"));
    QCOMPARE(area->Text(), QStringLiteral("night\tdrive"));
    QCOMPARE(QApplication::focusWidget(), area);
}

void TestTextAreas::SelectionHiddenWithoutTheFocus_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kAreas) QTest::newRow(qPrintable(name)) << name;
}

// The unfocused area is grabbed with its selection and again with the selection cleared; equal
// images mean the selection was not drawn. After focus returns, the images must differ.
void TestTextAreas::SelectionHiddenWithoutTheFocus() {
    QFETCH(QString, name);
    DesktopTextArea* area = Area(name);
    area->SetText(QStringLiteral("night drive\nretro"));
    ClickInto(area);
    area->selectAll();
    const QTextCursor selected = area->textCursor();

    // The video type popup serves as a focus target outside the four areas.
    mWindow->popupVideoType()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), mWindow->popupVideoType());
    const QImage hidden = area->grab().toImage();
    QTextCursor plain = selected;
    plain.clearSelection();
    area->setTextCursor(plain);
    const QImage unselected = area->grab().toImage();
    QCOMPARE(hidden, unselected);

    area->setTextCursor(selected);
    ClickInto(area);
    area->setTextCursor(selected);  // the click placed the insertion point
    QVERIFY(area->grab().toImage() != unselected);
}

void TestTextAreas::MisspelledWordsMarkedOutsideTheYouTubePane() {
    // Only the first word, characters 0 to 5, is missing from the dictionary; "drive", 6 to 11,
    // must stay unmarked.
    const QString text = QStringLiteral("nihgt drive");
    for (const QString& name : kAreas) Area(name)->SetText(text);
    for (const char* name : {"txtDescription", "txtKeywords", "txtTikTokHashtags"}) {
        DesktopTextArea* area = Area(QString::fromLatin1(name));
        QTRY_VERIFY2(RedPixels(area, 0, 5) > 10, name);
        QVERIFY2(RedPixels(area, 6, 11) == 0, name);
    }
    // Painted and given the same time as the others: no marks.
    QCOMPARE(RedPixels(mWindow->txtYouTubeRuda(), 0, 11), 0);
    // A second look after 50 ms, so a mark that came late in the YouTube pane would still be
    // caught.
    QTest::qWait(50);
    QCOMPARE(RedPixels(mWindow->txtYouTubeRuda(), 0, 11), 0);
}

void TestTextAreas::DictionaryReadOnlyOnceTheFormIsEdited_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("burst");
    QTest::newRow("keys one by one into the key words") << QStringLiteral("txtKeywords") << false;
    QTest::newRow("keys in a burst into the key words") << QStringLiteral("txtKeywords") << true;
    QTest::newRow("keys in a burst into the description")
        << QStringLiteral("txtDescription") << true;
    QTest::newRow("quick build into the TikTok pane")
        << QStringLiteral("txtTikTokHashtags") << false;
}

// A fresh checker must stay unread while the window only paints its hints, and must be read once
// the form is edited, marking every unknown word.
void TestTextAreas::DictionaryReadOnlyOnceTheFormIsEdited() {
    QFETCH(QString, name);
    QFETCH(bool, burst);
    // A checker that has read nothing yet, as at the program's start.
    const SharedCheckerSwap checker({mDictionaryFolder.path()}, QStringLiteral("en_US"));

    // The window's own hints are drawn and left alone, however long the window stays open.
    for (int i = 0; i < 3; ++i) {
        mWindow->grab();
        QTest::qWait(30);
    }
    QVERIFY(!checker->IsLoaded());

    DesktopTextArea* area = Area(name);
    // Three unknown words at characters 0–3, 4–9 and 10–15, the ranges checked below.
    const QString typed = QStringLiteral("teh citty drvie");
    // The quick build turns the title into "#Citty"; the range from at + 1 to at + 6 skips the '#'
    // and covers "Citty". The row returns early, since nothing is typed.
    if (name == QLatin1String("txtTikTokHashtags")) {
        mWindow->txtTitle()->SetText(QStringLiteral("citty drvie"));
        QTest::mouseClick(mWindow->btnGenerateQuick(), Qt::LeftButton);
        const int at = int(area->Text().indexOf(QLatin1String("#Citty")));
        QVERIFY(at >= 0);
        QTRY_VERIFY(RedPixels(area, at + 1, at + 6) > 5);
        return;
    }
    ClickInto(area);  // clears the hint: nothing to check yet
    QTest::qWait(30);
    QVERIFY(!checker->IsLoaded());
    // Both ways of typing must end with the same text and the same marks.
    if (burst)
        PostKeys(area, typed);
    else
        Type(mWindow->windowHandle(), typed);
    QTRY_COMPARE(area->Text(), typed);
    QTRY_VERIFY(RedPixels(area, 0, 3) > 5);
    QTRY_VERIFY(RedPixels(area, 4, 9) > 5);
    QTRY_VERIFY(RedPixels(area, 10, 15) > 5);
    // And they stay through later paints.
    QTest::qWait(50);
    // After 50 ms of further painting the middle word is still marked.
    QVERIFY(RedPixels(area, 4, 9) > 5);
}

void TestTextAreas::SelectionStaysShownWhileTheContextMenuIsOpen() {
    // Pixels of the selection's fill: coloured, unlike the black text on white.
    const auto selectionPixels = [](DesktopTextArea* area) {
        // Counts pixels whose HSV saturation is above 80; black text on white has none, so the
        // count measures only the selection's fill.
        const QImage image = area->viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).hsvSaturation() > 80;
        }
        return count;
    };
    DesktopTextArea* area = mWindow->txtKeywords();
    ClickInto(area);
    Type(mWindow->windowHandle(), QStringLiteral("night drive"));
    // With nothing selected, the count must be zero; select all must then give over 200.
    QCOMPARE(selectionPixels(area), 0);
    area->selectAll();
    const int shown = selectionPixels(area);
    QVERIFY(shown > 200);
    // A real right click on the text opens the area's own menu; the area is told it lost the
    // focus to it.
    QTest::mouseClick(mWindow->windowHandle(), Qt::RightButton, {},
                      area->viewport()->mapTo(mWindow, QPoint(20, 10)));
    QMenu* menu = nullptr;
    // The assignment inside QTRY_VERIFY keeps the menu once it is open; the double parentheses
    // mark it as intended.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    // More than half of the earlier fill is required while the menu holds the focus, and the
    // selected text must be unchanged.
    QVERIFY(selectionPixels(area) > shown / 2);
    QCOMPARE(area->textCursor().selectedText(), QStringLiteral("night drive"));
    menu->close();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    // Closing the menu gives the focus back and the fill returns to exactly its earlier count.
    QCOMPARE(selectionPixels(area), shown);
    // Once the focus really goes, the selection is hidden.
    mWindow->popupVideoType()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), mWindow->popupVideoType());
    // Once the popup really takes the focus, no fill pixels remain.
    QCOMPARE(selectionPixels(area), 0);
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTextAreas)
#include "test_text_areas.moc"
