/*
 * Checks the window's three text helpers for tags: cutting text into word tokens, cutting it into
 * phrases, and turning one token into a camel-case hashtag body. Table rows pin single cases: each
 * data slot feeds its test slot, which compares with QCOMPARE. A seeded random test then runs
 * thousands of generated texts through both the program's one-pass walks and the step-by-step
 * versions kept here, and demands identical lists. Every walk appends to a list that may already
 * hold entries, so each row and each round works on its own copy of a start list.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "main_window/win_main.h"

namespace {
const QString kNewLine = QStringLiteral("\n");

// The token and phrase walks written step by step (replace, collapse, split), as plainly as
// they are defined; the program cuts in one pass and must land on the same lists.
QString LineEndingsToBlanks(QString text) {
    // CR LF must be replaced before the lone CR and LF, so that a pair becomes one blank and not
    // two; the phrase row "CR LF is one blank" depends on this, since inner blanks survive in
    // phrases.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Tokens are cut at line ends and at the four separators comma, semicolon, slash and hash; tab and
// no-break space are not separators.
void StepwiseWordTokens(const QString& input, TagList& list) {
    QString text = LineEndingsToBlanks(input);
    for (QChar c : {QChar(u','), QChar(u';'), QChar(u'/'), QChar(u'#')}) {
        text.replace(c, QLatin1Char(' '));
    }
    // One replace pass does not rescan its own output, so three blanks only shrink to two; the
    // loop repeats until no pair is left, for example four blanks become two and then one.
    while (text.contains(QStringLiteral("  "))) {
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    }
    for (const QString& piece : text.split(QLatin1Char(' '))) {
        // trimmed() strips tab and no-break space from the ends of a piece, which is why
        // "rock\tpop\t" gives "rock\tpop". The rows expect AddUnique to skip a repeat that differs
        // only in case and to keep the spelling seen first.
        if (!piece.trimmed().isEmpty()) winMain::AddUnique(list, piece.trimmed());
    }
}

// Phrases are cut only at line ends, commas and semicolons; blanks inside a phrase, slashes and
// hashes all stay.
void StepwisePhrases(const QString& input, TagList& list) {
    QString text = LineEndingsToBlanks(input);
    // Turning semicolons into commas lets one split handle both separators.
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    for (const QString& piece : text.split(QLatin1Char(','))) {
        if (!piece.trimmed().isEmpty()) winMain::AddUnique(list, piece.trimmed());
    }
}

// Random text over the characters that matter to the walks: every separator, white space
// that does not separate, case pairs (one of them outside the BMP) and a letter whose
// upper-case form is two letters.
QString RandomText(QRandomGenerator& random) {
    static const QStringList alphabet = {" ",
                                         " ",
                                         ",",
                                         ";",
                                         "/",
                                         "#",
                                         "\r",
                                         "\n",
                                         "\r\n",
                                         "\t",
                                         QString::fromUtf8("\u00A0"),
                                         "a",
                                         "A",
                                         "b",
                                         "B",
                                         "s",
                                         "S",
                                         QString::fromUtf8("ß"),
                                         "-",
                                         "_",
                                         "!",
                                         QString::fromUtf8("\U00010400"),
                                         QString::fromUtf8("\U00010428"),
                                         QString::fromUtf8("é")};
    QString text;
    // bounded(40) gives 0 to 39 picks, so empty text comes up too; "\r\n" and the characters
    // outside the BMP are two UTF-16 units each, so the string can be longer than the number of
    // picks.
    const int length = random.bounded(40);
    // bounded(size) picks an index from 0 to size - 1, each entry equally likely.
    for (int i = 0; i < length; ++i) text += alphabet.at(random.bounded(alphabet.size()));
    return text;
}
}  // namespace

class TestWordTokens : public QObject {
    Q_OBJECT

  private slots:
    void WordTokens_data();
    void WordTokens();
    void Phrases_data();
    void Phrases();
    void CamelForHashtag_data();
    void CamelForHashtag();
    void WalksMatchTheStepwiseDefinition();
};

// Columns: the list before the call, the text, and the whole list expected after it.
void TestWordTokens::WordTokens_data() {
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // "summer" at the end is dropped because "Summer" is already in the list; the doubled blank
    // before it gives no empty token.
    QTest::newRow("every separator, repeat dropped")
        << QStringList{} << "Summer vibes, lo-fi/chill #beats; late-night_drive\nRnB  summer"
        << QStringList{"Summer", "vibes", "lo-fi", "chill", "beats", "late-night_drive", "RnB"};
    QTest::newRow("second call appends only new tokens")
        << QStringList{"Summer", "vibes", "beats"} << "summer beats dance"
        << QStringList{"Summer", "vibes", "beats", "dance"};
    QTest::newRow("separators only") << QStringList{} << ", ; / #\r\n\n\r" << QStringList{};
    QTest::newRow("empty text") << QStringList{"x"} << "" << QStringList{"x"};
    // The tab inside stays part of the token and the one at the end is trimmed away.
    QTest::newRow("tab does not separate")
        << QStringList{} << "rock\tpop\t" << QStringList{"rock\tpop"};
    QTest::newRow("CR LF, lone CR, lone LF")
        << QStringList{} << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("no-break space trimmed, not a separator")
        << QStringList{} << QString::fromUtf8("\u00A0neon\u00A0lights\u00A0 glow")
        << QStringList{QString::fromUtf8("neon\u00A0lights"), "glow"};
    QTest::newRow("punctuation and non-ASCII kept")
        << QStringList{} << QString::fromUtf8("Summer! don't café 4.0")
        << QStringList{"Summer!", "don't", QString::fromUtf8("café"), "4.0"};
}

void TestWordTokens::WordTokens() {
    QFETCH(QStringList, start);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // TagList is assigned from a QStringList and compared with one, so the rows can use plain
    // string lists.
    TagList list = start;
    winMain::AppendWordTokens(text, list);
    QCOMPARE(list, expected);
}

void TestWordTokens::Phrases_data() {
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // The line break becomes a blank, so "chill\nbeats" is one phrase "chill beats"; the empty
    // piece between ",," and the lone blank at the end are dropped.
    QTest::newRow("semicolons, line break joins with a blank")
        << QStringList{} << "Summer vibes; lo-fi, chill\nbeats,, "
        << QStringList{"Summer vibes", "lo-fi", "chill beats"};
    QTest::newRow("inner blanks kept")
        << QStringList{} << "night  drive" << QStringList{"night  drive"};
    QTest::newRow("slash and hash are ordinary")
        << QStringList{} << "rock/pop #tbt" << QStringList{"rock/pop #tbt"};
    QTest::newRow("case repeats dropped")
        << QStringList{} << "Lo-Fi, lo-fi, LO-FI" << QStringList{"Lo-Fi"};
    // CR LF and the lone CR each turn into one blank and the two LFs into two blanks, giving "neon
    // ride home  now".
    QTest::newRow("CR LF is one blank")
        << QStringList{} << "neon\r\nride\rhome\n\nnow" << QStringList{"neon ride home  now"};
    QTest::newRow("line ending at an end is trimmed") << QStringList{} << "\r\nretro\n"
                                                      << QStringList{"retro"};
    QTest::newRow("appends behind existing entries")
        << QStringList{"retro"} << "RETRO, synth" << QStringList{"retro", "synth"};
    QTest::newRow("empty text") << QStringList{} << "" << QStringList{};
}

void TestWordTokens::Phrases() {
    QFETCH(QStringList, start);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    TagList list = start;
    winMain::AppendPhrases(text, list);
    QCOMPARE(list, expected);
}

// Across these rows, a token is split at hyphens, underscores and blanks; each part keeps only
// ASCII letters and digits, its first letter is raised and the rest lowered, and parts left empty
// vanish, so "x!-yz" becomes "X" + "Yz".
void TestWordTokens::CamelForHashtag_data() {
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("body");
    QTest::newRow("hyphen") << "lo-fi"
                            << "LoFi";
    QTest::newRow("hyphen and underscore") << "late-night_drive"
                                           << "LateNightDrive";
    QTest::newRow("inner capitals lost") << "RnB"
                                         << "Rnb";
    QTest::newRow("all capitals") << "DJ"
                                  << "Dj";
    QTest::newRow("McDonald") << "McDonald"
                              << "Mcdonald";
    QTest::newRow("one letter") << "x"
                                << "X";
    QTest::newRow("one-letter parts") << "a-b"
                                      << "AB";
    QTest::newRow("digits") << "808"
                            << "808";
    QTest::newRow("digit first") << "4k"
                                 << "4k";
    QTest::newRow("punctuation dropped") << "summer!"
                                         << "Summer";
    QTest::newRow("accented letter dropped") << QString::fromUtf8("café") << "Caf";
    QTest::newRow("tab is no boundary") << "rock\tpop"
                                        << "Rockpop";
    QTest::newRow("blank is a boundary") << "neon lights"
                                         << "NeonLights";
    QTest::newRow("part cleaned to one letter") << "x!-yz"
                                                << "XYz";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("hyphens only") << "--"
                                  << "";
    QTest::newRow("punctuation only") << "!!!"
                                      << "";
    QTest::newRow("non-ASCII letters only") << QString::fromUtf8("日本") << "";
    QTest::newRow("emoji part skipped") << QString::fromUtf8("\U0001F525-hot") << "Hot";
}

void TestWordTokens::CamelForHashtag() {
    QFETCH(QString, token);
    QFETCH(QString, body);
    QCOMPARE(winMain::CamelForHashtag(token), body);
}

// The fixed seed gives the same 3000 texts on every run, so a failing round can be repeated.
void TestWordTokens::WalksMatchTheStepwiseDefinition() {
    QRandomGenerator random(20240611);
    for (int round = 0; round < 3000; ++round) {
        TagList start;
        // bounded(3) puts zero, one or two random entries in the start list; they may be empty or
        // hold separators, so AddUnique is also tried against odd entries already present.
        for (int i = random.bounded(3); i > 0; --i) start << RandomText(random);
        const QString text = RandomText(random);

        // Each walk gets its own copy of the same start list, so the step-by-step and one-pass
        // results can be compared whole.
        TagList expectedTokens = start, tokens = start;
        StepwiseWordTokens(text, expectedTokens);
        winMain::AppendWordTokens(text, tokens);
        QCOMPARE(tokens, expectedTokens);

        TagList expectedPhrases = start, phrases = start;
        StepwisePhrases(text, expectedPhrases);
        winMain::AppendPhrases(text, phrases);
        QCOMPARE(phrases, expectedPhrases);
    }
}

// No application object is created: every helper tested here is called through the class name,
// without a window.
QTEST_APPLESS_MAIN(TestWordTokens)
#include "test_word_tokens.moc"
