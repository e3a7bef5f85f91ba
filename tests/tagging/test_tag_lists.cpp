/*
 * Table-driven checks of the small text helpers behind tag building. They cover AddUnique, checked
 * against TagIndex::Add, which must keep the very same list. They also cover JoinValues,
 * CleanToken, TrimBlank and IsBlank. No application object is needed.
 */
#include <QtTest>

#include "main_window/win_main.h"
#include "tagging/tag_index.h"
#include "tagging/text_rules.h"

class TestTagLists : public QObject {
    Q_OBJECT

  private slots:
    void AddUnique_data();
    void AddUnique();
    void JoinValues_data();
    void JoinValues();
    void CleanToken_data();
    void CleanToken();
    void WhiteSpace_data();
    void WhiteSpace();
};

void TestTagLists::AddUnique_data() {
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    // New values are trimmed and compared regardless of case, and the first form to arrive is the
    // one kept.
    QTest::newRow("trimmed, first form kept")
        << QStringList{} << QStringList{"  Lo-Fi  ", "lo-fi", "LO-FI ", " Lo-fi"}
        << QStringList{"Lo-Fi"};
    // A value that trims to nothing adds nothing, the no-break space included.
    QTest::newRow("blank values add nothing")
        << QStringList{} << QStringList{"", "   ", "\t\r\n\n", QString(QChar(0x00A0))}
        << QStringList{};
    // The hash sign is part of the compared text, so "FYP" is new next to "#FYP".
    QTest::newRow("the hash sign counts")
        << QStringList{"#FYP"} << QStringList{"#fyp", "FYP"} << QStringList{"#FYP", "FYP"};
    // Case matching goes beyond ASCII, but an accent still makes a distinct value.
    QTest::newRow("letters beyond ASCII upper-case")
        << QStringList{"Café"} << QStringList{"CAFÉ", "cafe"} << QStringList{"Café", "cafe"};
    QTest::newRow("order of first arrival")
        << QStringList{} << QStringList{"b", "a", "B", "c"} << QStringList{"b", "a", "c"};
    // Entries already in the list are compared as stored, so " rock" does not stop "rock", and
    // "ROCK" then matches "rock".
    QTest::newRow("entries compared untrimmed")
        << QStringList{" rock"} << QStringList{"rock", "ROCK"} << QStringList{" rock", "rock"};
    QTest::newRow("no-break space and ideographic space trimmed")
        << QStringList{} << QStringList{QString::fromUtf8("\u00A0rock\u3000"), "Rock\t"}
        << QStringList{"rock"};
    // Letters outside the BMP travel as surrogate pairs; their case pairs must still meet.
    QTest::newRow("case pair outside the BMP") << QStringList{QString::fromUtf8("\U00010428x")}
                                               << QStringList{QString::fromUtf8("\U00010400X")}
                                               << QStringList{QString::fromUtf8("\U00010428x")};
    // Matching uses full case folding, so "ß" meets "SS".
    QTest::newRow("sharp s meets its full upper-case form")
        << QStringList{QString::fromUtf8("straße")} << QStringList{"STRASSE"}
        << QStringList{QString::fromUtf8("straße")};
}

// The indexed list the walks use must keep exactly the list AddUnique keeps.
void TestTagLists::AddUnique() {
    QFETCH(QStringList, start);
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);

    TagList walked = start;
    for (const QString& value : added) winMain::AddUnique(walked, value);
    QCOMPARE(walked, expected);

    TagList indexed = start;
    // Add appends to the list the index was built over, and that list is what gets compared.
    TagIndex index(indexed);
    for (const QString& value : added) index.Add(value);
    QCOMPARE(indexed, expected);
}

void TestTagLists::JoinValues_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    // Blank entries are skipped entirely, so no separators pile up.
    QTest::newRow("blank entries leave no separator") << QStringList{"a", "", "   ", "b"} << ", "
                                                      << "a, b";
    QTest::newRow("entries untrimmed") << QStringList{" a ", "b"} << "|"
                                       << " a |b";
    QTest::newRow("single entry") << QStringList{"x"} << ", "
                                  << "x";
    QTest::newRow("empty list") << QStringList{} << ", "
                                << "";
    QTest::newRow("only blanks") << QStringList{" ", "\t", ""} << ", "
                                 << "";
    QTest::newRow("leading blank entry") << QStringList{"", "a", "b"} << "\n"
                                         << "a\nb";
    QTest::newRow("line ending as separator") << QStringList{"a", "b", "c"} << "\n"
                                              << "a\nb\nc";
    QTest::newRow("empty separator") << QStringList{"a", "b"} << ""
                                     << "ab";
}

void TestTagLists::JoinValues() {
    QFETCH(QStringList, values);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(winMain::JoinValues(values, separator), expected);
}

void TestTagLists::CleanToken_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only ASCII letters and digits survive: "#Lo-Fi_2024!" gives "LoFi2024".
    QTest::newRow("punctuation and hash") << "#Lo-Fi_2024!"
                                          << "LoFi2024";
    QTest::newRow("ampersand") << "R&B"
                               << "RB";
    // An accented letter is dropped whole, while a combining mark is dropped and its base letter
    // kept.
    QTest::newRow("precomposed accent") << QString::fromUtf8("Café") << "Caf";
    QTest::newRow("diaeresis") << QString::fromUtf8("naïve") << "nave";
    QTest::newRow("combining accent keeps its base") << QString::fromUtf8("Cafe\u0301") << "Cafe";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F525") << "";
    QTest::newRow("emoji between letters") << QString::fromUtf8("a\U0001F525b") << "ab";
    QTest::newRow("hyphens only") << "---"
                                  << "";
    // Full-width forms and digits from other scripts are dropped, since they are not ASCII.
    QTest::newRow("full-width letters and digits") << QString::fromUtf8("ＡＢ１２") << "";
    QTest::newRow("other scripts' digits") << QString::fromUtf8("٣४") << "";
    QTest::newRow("white space dropped") << "a b\tc\nd"
                                         << "abcd";
}

void TestTagLists::CleanToken() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(winMain::CleanToken(text), expected);
}

void TestTagLists::WhiteSpace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    // Trimming removes Unicode white space at both ends, including no-break, narrow no-break, em
    // and ideographic spaces and the line separator, and leaves inner white space alone.
    QTest::newRow("blanks, tabs and line endings") << " \t\r\na b\r\n\t "
                                                   << "a b";
    QTest::newRow("no-break spaces") << QString::fromUtf8("\u00A0x\u202F") << "x";
    QTest::newRow("inner white space stays")
        << QString::fromUtf8("a\u00A0\u00A0b") << QString::fromUtf8("a\u00A0\u00A0b");
    QTest::newRow("only white space") << QString::fromUtf8("\u2003\u3000\u2028 ") << "";
    QTest::newRow("letter outside the BMP")
        << QString::fromUtf8(" \U00010400 ") << QString::fromUtf8("\U00010400");
}

void TestTagLists::WhiteSpace() {
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TrimBlank(text), trimmed);
    // IsBlank is true exactly when trimming leaves nothing.
    QCOMPARE(IsBlank(text), trimmed.isEmpty());
}

QTEST_APPLESS_MAIN(TestTagLists)
#include "test_tag_lists.moc"
