// The text area as the user meets it: the Tab key, the selection of an area without the
// focus, and spell checking (marks on screen, the context menu, the dictionary chosen).
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/spell_checker.h"
#include "support/text_area_probe.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A small dictionary in `folder` under `name`, in the given encoding.
void WriteDictionary(const QString& folder, const QString& name, const QByteArray& encoding,
                     const QByteArray& words) {
    WriteFile(folder + u'/' + name + QStringLiteral(".aff"),
              "SET " + encoding + "\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ\n");
    WriteFile(folder + u'/' + name + QStringLiteral(".dic"),
              QByteArray::number(words.count('\n')) + '\n' + words);
}

QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    return texts;
}

// The entries of the area's menu with nothing of the checker's in it.
QStringList StandardMenu(DesktopTextArea* area) {
    return Texts(std::unique_ptr<QMenu>(area->createStandardContextMenu()).get());
}

// The menu the area opens for a mouse right-click at `at` (viewport coordinates).
QMenu* ContextMenuAt(DesktopTextArea* area, const QPoint& at) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, area->viewport()->mapToGlobal(at));
    QApplication::sendEvent(area->viewport(), &click);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Lets the area paint and check what it shows, as the event loop does between key presses.
void Settle(QWidget* widget) {
    for (int i = 0; i < 3; ++i) {
        widget->grab();
        QTest::qWait(20);
    }
}

}  // namespace

class TestTextArea : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void TabIsNeverTypedWhenTabsAreOff_data();
    void TabIsNeverTypedWhenTabsAreOff();
    void TabMovesTheFocusWhenAnotherControlTakesIt();
    void TabIsTypedWhenTabsAreAllowed();
    void HiddenSelectionShowsAgainWithTheFocus();
    void SelectionStaysDrawnWhenNotHidden();
    void LongTextLooksAsWhenTypedIn_data();
    void LongTextLooksAsWhenTypedIn();

    void WordsOfAText_data();
    void WordsOfAText();
    void DictionaryOfTheLanguageElseEnglish();
    void DictionaryInAnotherEncoding();
    void InstalledEnglishDictionary();
    void MisspelledWordsAreMarked();
    void MarksAreNotPartOfTheText();
    void SettingOffMarksNothing();
    void NoDictionaryMarksNothing();
    void ContextMenuOffersSuggestions_data();
    void ContextMenuOffersSuggestions();
    void ContextMenuOfACorrectWordIsStandard();
    void SuggestionsOnlyForTheWordUnderThePointer();
    void AtMostFiveSuggestionsFromTheInstalledDictionary();
    void TextOfTheSettingsIsNotChecked();
    void WordLongerThanTheViewIsMarked();
    void MarksFollowEveryChange_data();
    void MarksFollowEveryChange();
    void ScrollBarOnlyWhenTheTextNeedsIt_data();
    void ScrollBarOnlyWhenTheTextNeedsIt();

  private:
    // An area in the test window, with the form's look: 14-pixel font, black on white. The
    // window is shown with its first area.
    DesktopTextArea* NewArea(bool spellChecking, const QString& text);

    QTemporaryDir mFolder;
    std::unique_ptr<SpellChecker> mSystemChecker;
    std::unique_ptr<QWidget> mWindow;
    QLineEdit* mOther = nullptr;
};

void TestTextArea::initTestCase() {
    QVERIFY(mFolder.isValid());
    WriteDictionary(mFolder.path(), QStringLiteral("en_US"), "UTF-8",
                    "night\ndrive\nretro\nneon\ndon't\n");
    mSystemChecker = SpellChecker::ReplaceShared(
        std::make_unique<SpellChecker>(QStringList{mFolder.path()}, QStringLiteral("en_US")));
}

void TestTextArea::cleanupTestCase() { SpellChecker::ReplaceShared(std::move(mSystemChecker)); }

void TestTextArea::init() {
    mWindow = std::make_unique<QWidget>();
    mWindow->resize(480, 200);
    // Another control that takes the focus on a click only, as the form's fields do.
    mOther = new QLineEdit(mWindow.get());
    mOther->setGeometry(10, 160, 200, 24);
    mOther->setFocusPolicy(Qt::ClickFocus);
}

void TestTextArea::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    mWindow.reset();
}

DesktopTextArea* TestTextArea::NewArea(bool spellChecking, const QString& text) {
    auto* area = new DesktopTextArea(mWindow.get());
    area->SetBackgroundColor(Qt::white);
    area->SetTextColor(Qt::black);
    _SetProperties(area, {{"Left", 10},
                          {"Top", 10},
                          {"Width", 440},
                          {"Height", 140},
                          {"TabStop", false},
                          {"HasBorder", true},
                          {"FontName", QStringLiteral("System")},
                          {"FontSize", float(14)},
                          {"AllowTabs", true},
                          {"HideSelection", true},
                          {"AllowSpellChecking", spellChecking}});
    // Written as the program writes its results: a text given by the settings is the
    // program's own and is not checked.
    area->SetText(text);
    area->show();  // when the window is on show already
    if (!mWindow->isVisible()) {
        mWindow->show();
        mWindow->activateWindow();
        if (!QTest::qWaitForWindowActive(mWindow.get())) return nullptr;
    }
    return area;
}

void TestTextArea::TabIsNeverTypedWhenTabsAreOff_data() {
    QTest::addColumn<bool>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (bool field : {false, true}) {
        const char* kind = field ? "field" : "area";
        QTest::addRow("%s: Tab", kind) << field << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::addRow("%s: Shift+Tab", kind) << field << int(Qt::Key_Tab) << int(Qt::ShiftModifier);
        QTest::addRow("%s: Backtab", kind)
            << field << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
        QTest::addRow("%s: Alt+Tab", kind) << field << int(Qt::Key_Tab) << int(Qt::AltModifier);
        QTest::addRow("%s: Ctrl+Tab", kind)
            << field << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    }
}

void TestTextArea::TabIsNeverTypedWhenTabsAreOff() {
    QFETCH(bool, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Nothing else in the window is a tab stop, so the focus has nowhere to go.
    QWidget* control = nullptr;
    std::function<QString()> text;
    if (field) {
        auto* textField = new DesktopTextField(mWindow.get());
        _SetProperties(textField,
                       {{"Width", 200}, {"Height", 24}, {"TabStop", false}, {"AllowTabs", false}});
        control = textField;
        text = [textField] { return textField->Text(); };
        QVERIFY(NewArea(false, QString()));
    } else {
        DesktopTextArea* area = NewArea(false, QString());
        QVERIFY(area);
        area->SetSetting(QStringLiteral("AllowTabs"), false);
        control = area;
        text = [area] { return area->Text(); };
    }
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QWindow* window = mWindow->windowHandle();
    Type(window, QStringLiteral("synthwave"));
    QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    Type(window, QStringLiteral("retro"));
    QCOMPARE(text(), QStringLiteral("synthwaveretro"));
    QCOMPARE(QApplication::focusWidget(), control);
}

void TestTextArea::TabMovesTheFocusWhenAnotherControlTakesIt() {
    DesktopTextArea* area = NewArea(false, QString());
    QVERIFY(area);
    area->SetSetting(QStringLiteral("AllowTabs"), false);
    mOther->setFocusPolicy(Qt::StrongFocus);
    area->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    Type(mWindow->windowHandle(), QStringLiteral("neon"));
    QTest::keyClick(mWindow->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), mOther);
    QCOMPARE(area->Text(), QStringLiteral("neon"));
}

void TestTextArea::TabIsTypedWhenTabsAreAllowed() {
    DesktopTextArea* area = NewArea(false, QString());
    QVERIFY(area);
    mOther->setFocusPolicy(Qt::StrongFocus);  // even when the focus could move on
    area->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    Type(mWindow->windowHandle(), QStringLiteral("night"));
    QTest::keyClick(mWindow->windowHandle(), Qt::Key_Tab);
    Type(mWindow->windowHandle(), QStringLiteral("drive"));
    QCOMPARE(area->Text(), QStringLiteral("night\tdrive"));
    QCOMPARE(QApplication::focusWidget(), area);
}

void TestTextArea::HiddenSelectionShowsAgainWithTheFocus() {
    DesktopTextArea* area = NewArea(false, QStringLiteral("night drive\nneon retro"));
    QVERIFY(area);
    area->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    QTest::keyClick(mWindow->windowHandle(), Qt::Key_End, Qt::ShiftModifier);
    const QTextCursor selected = area->textCursor();
    QCOMPARE(selected.selectedText(), QStringLiteral("night drive"));
    const int scrolled = area->verticalScrollBar()->value();

    mOther->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), mOther);
    const QImage hidden = area->grab().toImage();
    // The same area with the insertion point where it was and nothing selected.
    QTextCursor plain = selected;
    plain.clearSelection();
    area->setTextCursor(plain);
    const QImage unselected = area->grab().toImage();
    QCOMPARE(hidden, unselected);

    area->setTextCursor(selected);
    area->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    QVERIFY(area->grab().toImage() != unselected);
    // Focus out and back in neither moves the cursor nor changes the text or the scrolling.
    mOther->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), mOther);
    area->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    QCOMPARE(area->textCursor().selectionStart(), selected.selectionStart());
    QCOMPARE(area->textCursor().selectionEnd(), selected.selectionEnd());
    QCOMPARE(area->verticalScrollBar()->value(), scrolled);
    QCOMPARE(area->Text(), QStringLiteral("night drive\nneon retro"));
}

void TestTextArea::SelectionStaysDrawnWhenNotHidden() {
    DesktopTextArea* area = NewArea(false, QStringLiteral("night drive"));
    QVERIFY(area);
    // Turned off after being on: Qt's own unfocused selection comes back.
    area->SetSetting(QStringLiteral("HideSelection"), false);
    mOther->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), mOther);
    const QImage unselected = area->grab().toImage();
    area->selectAll();
    QVERIFY(area->grab().toImage() != unselected);
}

void TestTextArea::LongTextLooksAsWhenTypedIn_data() {
    QTest::addColumn<bool>("pasted");
    QTest::newRow("set from code") << false;
    QTest::newRow("pasted") << true;
}

void TestTextArea::LongTextLooksAsWhenTypedIn() {
    // A long text is laid out at the width its scroll bar leaves from the start; the area must
    // then look just as one that received the text through the cursor, and a short text
    // after it must leave no scroll bar behind.
    QFETCH(bool, pasted);
    const QString longText =
        QStringLiteral("night drive, café crème, موسيقى الليل, 🎵 neon retro, ").repeated(1000);
    DesktopTextArea* area = NewArea(false, QString());
    DesktopTextArea* typed = NewArea(false, QString());
    QVERIFY(area && typed);
    const auto give = [&](const QString& text) {
        if (pasted) {
            area->clear();
            QApplication::clipboard()->setText(text);
            area->paste();
        } else {
            area->SetText(text);
        }
        typed->clear();
        typed->insertPlainText(text);
        // Both seen from the top, where a text set from code leaves the view.
        QCoreApplication::processEvents();
        area->verticalScrollBar()->setValue(0);
        typed->verticalScrollBar()->setValue(0);
    };
    give(longText);
    QCOMPARE(area->Text(), longText);
    QCOMPARE(area->grab().toImage(), typed->grab().toImage());
    give(QStringLiteral("night drive"));
    QCOMPARE(area->grab().toImage(), typed->grab().toImage());
    QCOMPARE(area->Text(), QStringLiteral("night drive"));
}

void TestTextArea::WordsOfAText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("words");
    const QString sentence = QStringLiteral("Don't stop, 'rock'n'roll' e-mail 2024 mp3 naïve");
    QTest::newRow("whole text") << sentence << 0 << int(sentence.size())
                                << QStringList{"Don't", "stop", "rock'n'roll",
                                               "e",     "mail", "naïve"};
    QTest::newRow("from inside a word") << sentence << 2 << 8 << QStringList{"Don't", "stop"};
    QTest::newRow("hashtags and underscores") << QStringLiteral("#NightDrive #neon_retro") << 0
                                              << 23 << QStringList{"NightDrive", "neon", "retro"};
    QTest::newRow("letters beyond the basic plane")
        << QStringLiteral("𝒜bc d") << 0 << 6 << QStringList{"𝒜bc", "d"};
    QTest::newRow("no letters") << QStringLiteral(" -- 42 ''") << 0 << 9 << QStringList{};
}

void TestTextArea::WordsOfAText() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, words);
    QStringList found;
    for (const SpellChecker::Span& span : SpellChecker::Words(text, from, to))
        found << text.mid(span.start, span.length);
    QCOMPARE(found, words);
}

void TestTextArea::DictionaryOfTheLanguageElseEnglish() {
    QTemporaryDir other;
    WriteDictionary(other.path(), QStringLiteral("de_DE"), "UTF-8", "Nacht\n");
    // A dictionary whose encoding cannot be converted counts as not installed.
    WriteDictionary(other.path(), QStringLiteral("fr_FR"), "X-NO-SUCH-ENCODING", "nuit\n");
    const QStringList folders = {other.path(), mFolder.path()};
    SpellChecker german(folders, QStringLiteral("de_DE"));
    QCOMPARE(german.Dictionary(), QStringLiteral("de_DE"));
    QVERIFY(german.IsCorrect(QStringLiteral("Nacht")));
    QVERIFY(!german.IsCorrect(QStringLiteral("night")));
    SpellChecker french(folders, QStringLiteral("fr_FR"));
    QCOMPARE(french.Dictionary(), QStringLiteral("en_US"));
    SpellChecker dutch(folders, QStringLiteral("nl_NL"));
    QCOMPARE(dutch.Dictionary(), QStringLiteral("en_US"));
    QVERIFY(dutch.IsCorrect(QStringLiteral("night")));
    QVERIFY(!dutch.IsCorrect(QStringLiteral("nihgt")));
    SpellChecker none({other.path() + QStringLiteral("/missing")}, QStringLiteral("en_US"));
    QCOMPARE(none.Dictionary(), QString());
    QVERIFY(none.IsCorrect(QStringLiteral("nihgt")));
    QCOMPARE(none.Suggestions(QStringLiteral("nihgt"), 5), QStringList{});
}

void TestTextArea::DictionaryInAnotherEncoding() {
    QTemporaryDir folder;
    WriteDictionary(folder.path(), QStringLiteral("de_DE"), "ISO8859-1",
                    QStringLiteral("Grüße\nStraße\n").toLatin1());
    SpellChecker checker({folder.path()}, QStringLiteral("de_DE"));
    QCOMPARE(checker.Dictionary(), QStringLiteral("de_DE"));
    QVERIFY(checker.IsCorrect(QStringLiteral("Grüße")));
    QVERIFY(!checker.IsCorrect(QStringLiteral("Grüsse")));
    // Not representable in the dictionary's encoding: not in the dictionary.
    QVERIFY(!checker.IsCorrect(QStringLiteral("Грüße")));
    QVERIFY(checker.Suggestions(QStringLiteral("Gürße"), 5).contains(QStringLiteral("Grüße")));
}

void TestTextArea::InstalledEnglishDictionary() {
    // The set-up script installs en_US; a language without a dictionary falls back to it.
    SpellChecker checker({QStringLiteral("/usr/share/hunspell")}, QStringLiteral("xx_XX"));
    QCOMPARE(checker.Dictionary(), QStringLiteral("en_US"));
    QVERIFY(checker.IsCorrect(QStringLiteral("night")));
    QVERIFY(!checker.IsCorrect(QStringLiteral("nihgt")));
    QVERIFY(checker.Suggestions(QStringLiteral("nihgt"), 5).contains(QStringLiteral("night")));
}

void TestTextArea::MisspelledWordsAreMarked() {
    DesktopTextArea* area = NewArea(true, QStringLiteral("night nihgt drive\ndon't neon"));
    QVERIFY(area);
    QTRY_VERIFY(RedPixels(area, 6, 11) > 10);
    QCOMPARE(RedPixels(area, 0, 5), 0);
    QCOMPARE(RedPixels(area, 12, 17), 0);
    QCOMPARE(RedPixels(area, 18, 28), 0);
    // Typing a misspelling marks it too; the setting can go off and on again.
    area->moveCursor(QTextCursor::End);
    area->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    Type(mWindow->windowHandle(), QStringLiteral(" retor"));
    QTRY_VERIFY(RedPixels(area, 29, 34) > 10);
    area->SetSetting(QStringLiteral("AllowSpellChecking"), false);
    QTRY_COMPARE(RedPixels(area, 0, 34), 0);
    area->SetSetting(QStringLiteral("AllowSpellChecking"), true);
    QTRY_VERIFY(RedPixels(area, 29, 34) > 10);
    QTRY_VERIFY(RedPixels(area, 6, 11) > 10);
}

void TestTextArea::MarksAreNotPartOfTheText() {
    const QString text = QStringLiteral("nihgt drive");
    DesktopTextArea* area = NewArea(true, text);
    QVERIFY(area);
    const int undoSteps = area->document()->availableUndoSteps();
    QTRY_VERIFY(RedPixels(area, 0, 5) > 10);
    QCOMPARE(area->Text(), text);
    QCOMPARE(area->document()->availableUndoSteps(), undoSteps);
    QVERIFY(!area->document()->isModified());
    area->selectAll();
    area->copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), text);
    QVERIFY(!copied->html().contains(QLatin1String("underline")));
    QVERIFY(!copied->html().contains(QLatin1String("red")));
}

void TestTextArea::SettingOffMarksNothing() {
    const QString text = QStringLiteral("nihgt drive");
    DesktopTextArea* checked = NewArea(true, text);
    DesktopTextArea* unchecked = NewArea(false, text);
    QVERIFY(checked && unchecked);
    unchecked->move(10, 90);
    unchecked->resize(440, 60);
    QTRY_VERIFY(RedPixels(checked, 0, 5) > 10);
    Settle(unchecked);
    QCOMPARE(RedPixels(unchecked, 0, 11), 0);
}

void TestTextArea::NoDictionaryMarksNothing() {
    std::unique_ptr<SpellChecker> withDictionary = SpellChecker::ReplaceShared(
        std::make_unique<SpellChecker>(QStringList{}, QStringLiteral("en_US")));
    DesktopTextArea* area = NewArea(true, QStringLiteral("nihgt drive"));
    QVERIFY(area);
    Settle(area);
    QCOMPARE(RedPixels(area, 0, 11), 0);
    // The same area marks the word once there is a dictionary.
    SpellChecker::ReplaceShared(std::move(withDictionary));
    area->SetSetting(QStringLiteral("AllowSpellChecking"), false);
    area->SetSetting(QStringLiteral("AllowSpellChecking"), true);
    QTRY_VERIFY(RedPixels(area, 0, 5) > 10);
}

void TestTextArea::ContextMenuOffersSuggestions_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("suggestions") << 7 << QStringLiteral("night") << true;
    QTest::newRow("none to offer") << 19 << QStringLiteral("No suggestions") << false;
}

void TestTextArea::ContextMenuOffersSuggestions() {
    QFETCH(int, position);
    QFETCH(QString, first);
    QFETCH(bool, enabled);
    const QString text = QStringLiteral("neon nihgt drive qxqxqxqx");
    DesktopTextArea* area = NewArea(true, text);
    QVERIFY(area);
    const QStringList standard = StandardMenu(area);
    QTextCursor cursor(area->document());
    cursor.setPosition(position);
    const QPoint at = area->cursorRect(cursor).center();
    QMenu* menu = ContextMenuAt(area, at);
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.first()->text(), first);
    QCOMPARE(actions.first()->isEnabled(), enabled);
    // At most five entries of the checker, a separator, then the standard entries.
    const QStringList shown = Texts(menu);
    const qsizetype added = shown.size() - standard.size();
    QVERIFY(added >= 2 && added <= 6);
    QVERIFY(actions.at(added - 1)->isSeparator());
    QCOMPARE(shown.mid(added), standard);
    if (!enabled) return;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions.first()).center());
    QCOMPARE(area->Text(), QStringLiteral("neon night drive qxqxqxqx"));
    QTRY_COMPARE(RedPixels(area, 0, 16), 0);
    area->undo();  // one step takes the whole replacement back
    QCOMPARE(area->Text(), text);
}

void TestTextArea::ContextMenuOfACorrectWordIsStandard() {
    DesktopTextArea* area = NewArea(true, QStringLiteral("neon nihgt"));
    QVERIFY(area);
    const QStringList standard = StandardMenu(area);
    QTextCursor cursor(area->document());
    cursor.setPosition(2);
    // On "neon", and on the empty space below the text.
    for (const QPoint& at : {area->cursorRect(cursor).center(), QPoint(400, 100)}) {
        QMenu* menu = ContextMenuAt(area, at);
        QVERIFY(menu);
        QCOMPARE(Texts(menu), standard);
        menu->close();
    }
}

void TestTextArea::SuggestionsOnlyForTheWordUnderThePointer() {
    DesktopTextArea* area = NewArea(true, QStringLiteral("nihgt   neon"));
    QVERIFY(area);
    QTRY_VERIFY(RedPixels(area, 0, 5) > 10);
    const QStringList standard = StandardMenu(area);
    QTextCursor cursor(area->document());
    cursor.setPosition(5);
    const QRect end = area->cursorRect(cursor);
    const int y = end.center().y();
    // Just inside the word's last letter it offers; a pixel right of the word, in the left
    // half of the space after it, it does not.
    for (const auto& [x, offers] :
         {std::pair{end.center().x() - 2, true}, std::pair{end.center().x() + 1, false},
          std::pair{end.center().x() + 3, false}}) {
        const QPoint at(x, y);
        QMenu* menu = ContextMenuAt(area, at);
        QVERIFY(menu);
        QCOMPARE(Texts(menu).first() == QStringLiteral("night"), offers);
        if (!offers) QCOMPARE(Texts(menu), standard);
        menu->close();
    }
}

void TestTextArea::AtMostFiveSuggestionsFromTheInstalledDictionary() {
    const SharedCheckerSwap installed({QStringLiteral("/usr/share/hunspell")},
                                      QStringLiteral("en_US"));
    // The dictionary has more than five for this word.
    QVERIFY(installed->Suggestions(QStringLiteral("teh"), 50).size() > 5);
    DesktopTextArea* area = NewArea(true, QStringLiteral("teh night"));
    QVERIFY(area);
    QTRY_VERIFY(RedPixels(area, 0, 3) > 5);
    const QStringList standard = StandardMenu(area);
    QTextCursor cursor(area->document());
    cursor.setPosition(1);
    const QPoint at = area->cursorRect(cursor).center();
    QMenu* menu = ContextMenuAt(area, at);
    QVERIFY(menu);
    const QStringList shown = Texts(menu);
    QCOMPARE(shown.size() - standard.size(), 6);  // five suggestions and a separator
    QVERIFY(shown.contains(QStringLiteral("the")));
    menu->close();
}

void TestTextArea::TextOfTheSettingsIsNotChecked() {
    const SharedCheckerSwap checker({mFolder.path()}, QStringLiteral("en_US"));
    DesktopTextArea* area = NewArea(true, QString());
    QVERIFY(area);
    // The hint a window opens with.
    area->SetSetting(QStringLiteral("Text"), QStringLiteral("nihgt drive..."));
    area->SetTextColor(Qt::gray);
    Settle(area);
    QCOMPARE(RedPixels(area, 0, 5), 0);
    QVERIFY(!checker->IsLoaded());
    // The first change the user makes has the dictionary read, and the words checked.
    area->moveCursor(QTextCursor::End);
    area->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    Type(mWindow->windowHandle(), QStringLiteral(" x"));
    QTRY_VERIFY(RedPixels(area, 0, 5) > 10);
    QVERIFY(checker->IsLoaded());
}

void TestTextArea::WordLongerThanTheViewIsMarked() {
    // A run of letters many lines long (a pasted code, say) is one word the dictionary lacks,
    // marked on every line of it on show, wherever it is scrolled to.
    DesktopTextArea* area = NewArea(true, QStringLiteral("x").repeated(3000));
    QVERIFY(area);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
    const QTextCursor middle = area->cursorForPosition(area->viewport()->rect().center());
    QVERIFY(middle.position() > 500);
    QTRY_VERIFY(RedPixels(area, middle.position(), middle.position() + 10) > 10);
}

namespace {

// What a user sees of the marks: for every word wholly on show in the area, whether it has the
// red mark under it, read from the pixels the window put on screen.
struct MarksOnShow {
    QStringList marked;
    QStringList unmarked;
};

MarksOnShow ReadMarks(DesktopTextArea* area) {
    const QImage screen = OnScreen(area->viewport());
    const int scrolled = area->verticalScrollBar()->value();
    const int height = area->viewport()->height();
    MarksOnShow result;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int top = qRound(layout->position().y() + line.y()) - scrolled;
            const int bottom = top + qRound(line.height());
            if (top < 0 || bottom > height) continue;
            const int baseline = top + qRound(line.ascent());
            const int lineEnd = line.textStart() + line.textLength();
            for (const SpellChecker::Span& word :
                 SpellChecker::Words(text, line.textStart(), lineEnd)) {
                if (word.start < line.textStart() || word.start + word.length > lineEnd) continue;
                const int x0 = qRound(layout->position().x() + line.cursorToX(word.start));
                const int x1 =
                    qRound(layout->position().x() + line.cursorToX(word.start + word.length));
                // Reddish pixels below the baseline, between the word's ends: the mark of a
                // neighbour ends a space away.
                int red = 0;
                for (int y = baseline + 1; y < bottom; ++y) {
                    for (int x = x0; x < x1; ++x) {
                        const QColor c = screen.pixelColor(x, y);
                        red += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
                    }
                }
                (red > 1 ? result.marked : result.unmarked) << text.mid(word.start, word.length);
            }
        }
    }
    return result;
}

}  // namespace

void TestTextArea::MarksFollowEveryChange_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 20; ++seed) QTest::addRow("seed %u", seed) << seed;
}

void TestTextArea::MarksFollowEveryChange() {
    // Random runs of what a user and the program do to an area. Once the area has settled,
    // the words marked on screen must be exactly the misspelled words on show.
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QStringList vocabulary = {"night", "drive", "retro",      "neon",  "don't",
                                    "nihgt", "dirve", "retor",      "noen",  "teh",
                                    "citty", "drvie", "synthwavex", "#neon", "#nihgt"};
    // Words between spaces; some runs of them with line breaks, for a paste or the program.
    const auto words = [&](int count, bool lines = false) {
        QString text;
        for (int i = 0; i < count; ++i) {
            if (i > 0) text += lines && random.bounded(6) == 0 ? u'\n' : u' ';
            text += vocabulary.at(random.bounded(vocabulary.size()));
        }
        return text;
    };
    const QString hint = QStringLiteral("Key words, hashtags...");
    DesktopTextArea* area = NewArea(true, QString());
    QVERIFY(area);
    area->SetSetting(QStringLiteral("Text"), hint);
    // As the form does: the first click into the area takes its hint away.
    area->MouseDown.Bind([&hint](DesktopTextArea& self, int, int) {
        if (self.Text() == hint) self.SetText(QString());
        return false;
    });
    SpellChecker oracle({mFolder.path()}, QStringLiteral("en_US"));
    // The program's checker has read nothing yet: the run's first edit has it read.
    const SharedCheckerSwap checker({mFolder.path()}, QStringLiteral("en_US"));
    QWindow* window = mWindow->windowHandle();
    const auto clickAt = [&](Qt::MouseButton button) {
        const QPoint at(random.bounded(area->viewport()->width()),
                        random.bounded(area->viewport()->height()));
        QTest::mouseClick(window, button, {}, area->viewport()->mapTo(mWindow.get(), at));
    };
    bool changed = false;
    QStringList done;
    for (int step = 0; step < 30; ++step) {
        const QString before = area->Text();
        QMenu* menu = nullptr;
        switch (random.bounded(12)) {
            case 0:
                clickAt(Qt::LeftButton);
                Type(window, QLatin1Char(' ') + words(1 + random.bounded(3)));
                done << QStringLiteral("type");
                break;
            case 1:
                clickAt(Qt::LeftButton);
                QApplication::clipboard()->setText(words(1 + random.bounded(40), true));
                QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
                done << QStringLiteral("paste");
                break;
            case 2:
                clickAt(Qt::LeftButton);
                for (int i = random.bounded(1, 8); i > 0; --i)
                    QTest::keyClick(window, Qt::Key_Backspace);
                done << QStringLiteral("delete");
                break;
            case 3:
                clickAt(Qt::LeftButton);
                QTest::keyClick(window, Qt::Key_Return);
                done << QStringLiteral("return");
                break;
            case 4:
                QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
                done << QStringLiteral("undo");
                break;
            case 5:
                area->SetText(words(random.bounded(60), true));
                done << QStringLiteral("set");
                break;
            case 6:
                clickAt(Qt::LeftButton);
                done << QStringLiteral("click");
                break;
            case 7:
                area->verticalScrollBar()->setValue(
                    random.bounded(area->verticalScrollBar()->maximum() + 1));
                done << QStringLiteral("scroll");
                break;
            case 8:
                area->resize(200 + random.bounded(260), 60 + random.bounded(100));
                done << QStringLiteral("resize");
                break;
            case 9:
                clickAt(Qt::RightButton);
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                done << QStringLiteral("menu");
                break;
            case 10:
                PostKeys(area, QLatin1Char(' ') + words(2));
                done << QStringLiteral("burst");
                break;
            default:
                mOther->setFocus();
                done << QStringLiteral("focus away");
                break;
        }
        QCoreApplication::processEvents();
        changed = changed || area->Text() != before;
        // Settled: every update painted, and the dictionary in once there are words to check
        // (it is read on a worker).
        QTest::qWait(5);
        MarksOnShow shown = ReadMarks(area);
        if (changed && !(shown.marked + shown.unmarked).isEmpty()) {
            QTRY_VERIFY(checker->IsLoaded());
            QTest::qWait(5);
            shown = ReadMarks(area);
        }
        QStringList shouldBe;
        QStringList shouldNotBe;
        for (const QString& word : shown.marked + shown.unmarked)
            (changed && !oracle.IsCorrect(word) ? shouldBe : shouldNotBe) << word;
        const QByteArray where =
            "after " + done.join(QLatin1String(", ")).toUtf8() + "\ntext: " + area->Text().toUtf8();
        for (const QString& word : shown.marked)
            QVERIFY2(shouldBe.contains(word), (word.toUtf8() + " marked " + where).constData());
        for (const QString& word : shown.unmarked)
            QVERIFY2(shouldNotBe.contains(word),
                     (word.toUtf8() + " unmarked " + where).constData());
        if (menu) {
            menu->close();
            QCoreApplication::processEvents();
        }
    }
}

void TestTextArea::ScrollBarOnlyWhenTheTextNeedsIt_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("known");  // a count known to fit in the key-words area
    QTest::newRow("narrow letters") << QStringLiteral("ii ") << 232;
    QTest::newRow("emoji sequences") << QStringLiteral("👩\u200d👩\u200d👧\u200d👦 family, ") << 29;
    QTest::newRow("words") << QStringLiteral("night drive, ") << 0;
    QTest::newRow("combining accents") << QStringLiteral("cafe\u0301 cre\u0300me ") << 0;
}

void TestTextArea::ScrollBarOnlyWhenTheTextNeedsIt() {
    // The text a user types in is laid out Qt's own way: the reference. The same text set by
    // the program, pasted, or brought back by an undo must show the bar exactly when that
    // one does, and look the same.
    QFETCH(QString, unit);
    QFETCH(int, known);
    DesktopTextArea* area = NewArea(false, QString());
    DesktopTextArea* typed = NewArea(false, QString());
    QVERIFY(area && typed);
    mWindow->resize(940, 200);
    area->setGeometry(10, 10, 430, 131);  // the key-words area's size
    typed->setGeometry(480, 10, 430, 131);
    const auto type = [&](int count) {
        typed->clear();
        typed->insertPlainText(unit.repeated(count));
        QTest::qWait(50);
        return typed->verticalScrollBar()->isVisible();
    };
    // The most that fits, found by halving.
    int fits = 1;
    int overflows = 4096;
    QVERIFY(!type(fits));
    QVERIFY(type(overflows));
    while (overflows - fits > 1) {
        const int middle = (fits + overflows) / 2;
        (type(middle) ? overflows : fits) = middle;
    }
    QVERIFY(known <= fits);
    const QString longText = QStringLiteral("neon retro ").repeated(500);
    for (const int count : {known, fits, overflows}) {
        if (count == 0) continue;
        const QString text = unit.repeated(count);
        for (const char* how : {"set", "paste", "undo"}) {
            area->clear();
            if (qstrcmp(how, "set") == 0) {
                area->SetText(text);
            } else if (qstrcmp(how, "paste") == 0) {
                QApplication::clipboard()->setText(text);
                area->paste();
            } else {
                area->insertPlainText(text);
                area->selectAll();
                QApplication::clipboard()->setText(longText);
                area->paste();
                QCoreApplication::processEvents();
                QVERIFY(area->verticalScrollBar()->isVisible());
                area->undo();
            }
            QCoreApplication::processEvents();
            QCOMPARE(area->Text(), text);
            const bool needed = type(count);
            const QByteArray row = QByteArray(how) + " x" + QByteArray::number(count);
            QVERIFY2(area->verticalScrollBar()->isVisible() == needed, row.constData());
            area->verticalScrollBar()->setValue(0);
            area->moveCursor(QTextCursor::Start);
            typed->moveCursor(QTextCursor::Start);
            QVERIFY2(area->grab().toImage() == typed->grab().toImage(), row.constData());
        }
    }
    // Typing at the end of a text a few screens long keeps the insertion point on show.
    area->SetText(unit.repeated(2 * overflows));
    area->moveCursor(QTextCursor::End);
    area->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    Type(mWindow->windowHandle(), QStringLiteral("ab"));
    QTest::qWait(5);
    QVERIFY(area->verticalScrollBar()->value() > 0);
    QVERIFY(area->viewport()->rect().contains(area->cursorRect()));
}

QTEST_MAIN(TestTextArea)
#include "test_text_area.moc"
