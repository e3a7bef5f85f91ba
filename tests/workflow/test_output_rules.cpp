/*
 * Tests the rules for generated hook-and-tags text. BuildHookTagBlock joins a hook and tags with
 * one empty line, and ExtractTagBlock splits text back at the first empty line. IsLikelyValidHook
 * judges the hook alone. ValidateTikTokBlock, ValidateYouTubeBlock and
 * OutputValidation::ValidateBlocks judge whole blocks and report the first broken rule as one of
 * the fixed kRule messages. Helpers build tag lists of any length so the count bounds (14 to 20
 * hashtags, 15 to 28 tags) can be probed from both sides. The single validators leave the reason
 * string alone on success, while ValidateBlocks writes an empty one.
 */
#include <QtTest>

#include "ai/workflow/output_validation.h"
#include "main_window/win_main.h"

namespace {

const QString kHook = QStringLiteral("Midnight drive with the windows down");

// Hashtags(3) gives "#tag1 #tag2 #tag3"; the numbered names keep every tag distinct, so the count
// equals the argument.
QString Hashtags(int count, const QString& stem = QStringLiteral("#tag")) {
    QStringList tags;
    for (int i = 1; i <= count; ++i) tags << stem + QString::number(i);
    return tags.join(QLatin1Char(' '));
}

// Phrases(2) gives "night drive 1, night drive 2", with blanks inside each tag and ", " between
// them.
QString Phrases(int count, const QString& stem = QStringLiteral("night drive ")) {
    QStringList tags;
    for (int i = 1; i <= count; ++i) tags << stem + QString::number(i);
    return tags.join(QStringLiteral(", "));
}

// The one empty line between hook and tags is the shape every validator and ExtractTagBlock look
// for.
QString Block(const QString& hook, const QString& tags) { return hook + "\n\n" + tags; }

// The validators' messages are compared as whole strings, so any change of wording must be made
// both here and there.
const QString kRule1 = "TikTok output must contain a hook, then a blank line, then hashtags.";
const QString kRule2 = "TikTok hook is missing or invalid.";
const QString kRule3 = "TikTok tags must all begin with #.";
const QString kRule4 = "TikTok hashtags contain invalid characters.";
const QString kRule5 = "TikTok output must contain 14 to 20 hashtags after the blank line.";
const QString kRule6 =
    "YouTube output must contain a hook, then a blank line, then comma-separated tags.";
const QString kRule7 = "YouTube hook is missing or invalid.";
const QString kRule8 = "YouTube tags cannot contain # characters.";
const QString kRule9 =
    "YouTube output must contain 15 to 28 comma-separated tags after the blank line.";
const QString kRule10 = "Both output fields must use the same hook above the blank line.";

}  // namespace

class TestOutputRules : public QObject {
    Q_OBJECT

  private slots:
    void WriteThenRead_data();
    void WriteThenRead();
    void ReadBlock_data();
    void ReadBlock();
    void HookRule_data();
    void HookRule();
    void TikTokBlock_data();
    void TikTokBlock();
    void YouTubeBlock_data();
    void YouTubeBlock();
    void BothBlocks_data();
    void BothBlocks();
};

void TestOutputRules::WriteThenRead_data() {
    QTest::addColumn<QString>("hook");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<bool>("isBlock");
    QTest::addColumn<QString>("readHook");
    QTest::addColumn<QString>("readTags");
    // Both sides are trimmed on writing, so a trailing line break in the tags does not reach the
    // block.
    QTest::newRow("plain") << "  Big night  "
                           << " #a #b \n"
                           << true << "Big night"
                           << "#a #b";
    QTest::newRow("hook over lines") << "line one\nline two"
                                     << "#a" << true << "line one\nline two"
                                     << "#a";
    // CR LF and lone CR inside the hook come back as plain line feeds.
    QTest::newRow("hook with CR LF") << "one\r\ntwo\rthree"
                                     << "#a" << true << "one\ntwo\nthree"
                                     << "#a";
    // The reader splits at the first empty line, so an empty line inside the hook moves everything
    // after it into the tags.
    QTest::newRow("hook holding an empty line splits there") << "first\r\n\r\nsecond"
                                                             << "#a" << true << "first"
                                                             << "second\n\n#a";
    QTest::newRow("tags with empty lines stay in tags") << "hook"
                                                        << "#a\n\n#b" << true << "hook"
                                                        << "#a\n\n#b";
    // Blank tags make text that is not a block; the read then leaves both outputs alone, as the
    // "untouched" values show.
    QTest::newRow("no tags") << "hook"
                             << "  " << false << ""
                             << "";
    QTest::newRow("no hook") << ""
                             << "#a #b" << false << ""
                             << "";
    QTest::newRow("neither") << " "
                             << "" << false << ""
                             << "";
    // With no hook, the block starts with an empty line that is trimmed off on reading, so the
    // tags' own empty line becomes the split: "#a" reads as the hook.
    QTest::newRow("no hook, tags holding an empty line") << ""
                                                         << "#a\n\n#b" << true << "#a"
                                                         << "#b";
}

void TestOutputRules::WriteThenRead() {
    QFETCH(QString, hook);
    QFETCH(QString, tags);
    QFETCH(bool, isBlock);
    QFETCH(QString, readHook);
    QFETCH(QString, readTags);
    const QString block = winMain::BuildHookTagBlock(hook, tags);
    QVERIFY(block.startsWith(hook.trimmed() + "\n\n"));
    // Blank tags leave nothing after the empty line, so only then is the ending not checked.
    QVERIFY(block.endsWith("\n\n" + tags.trimmed()) || tags.trimmed().isEmpty());
    QString gotHook = QStringLiteral("untouched"), gotTags = QStringLiteral("untouched");
    QCOMPARE(winMain::ExtractTagBlock(block, gotHook, gotTags), isBlock);
    QCOMPARE(gotHook, isBlock ? readHook : QStringLiteral("untouched"));
    QCOMPARE(gotTags, isBlock ? readTags : QStringLiteral("untouched"));
}

void TestOutputRules::ReadBlock_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isBlock");
    QTest::addColumn<QString>("hook");
    QTest::addColumn<QString>("tags");
    QTest::newRow("empty") << "" << false << ""
                           << "";
    QTest::newRow("white space only") << " \r\n\t\n " << false << ""
                                      << "";
    QTest::newRow("quick path tag line") << "#a #b #c" << false << ""
                                         << "";
    // Only a truly empty line separates; a line holding blanks does not.
    QTest::newRow("line of blanks is no empty line") << "hook\n   \n#a" << false << ""
                                                     << "";
    QTest::newRow("CR LF empty line") << "hook\r\n\r\n#a" << true << "hook"
                                      << "#a";
    QTest::newRow("lone CR empty line") << "hook\r\r#a" << true << "hook"
                                        << "#a";
    // CR LF followed by a lone CR still makes one empty line.
    QTest::newRow("mixed endings") << "hook\r\n\r#a" << true << "hook"
                                   << "#a";
    // The extra line feed after the empty line is trimmed from the tags.
    QTest::newRow("three endings") << "hook\n\n\n#a" << true << "hook"
                                   << "#a";
    QTest::newRow("white space around both sides") << "\n  hook \t\n\n\t #a #b \n\n"
                                                   << true << "hook"
                                                   << "#a #b";
    // Only white space after the empty line leaves no tags, so it is not a block.
    QTest::newRow("only white space after") << "hook\n\n   \n"
                                            << false << ""
                                            << "";
}

void TestOutputRules::ReadBlock() {
    QFETCH(QString, text);
    QFETCH(bool, isBlock);
    QFETCH(QString, hook);
    QFETCH(QString, tags);
    QString gotHook, gotTags;
    QCOMPARE(winMain::ExtractTagBlock(text, gotHook, gotTags), isBlock);
    QCOMPARE(gotHook, hook);
    QCOMPARE(gotTags, tags);
}

void TestOutputRules::HookRule_data() {
    QTest::addColumn<QString>("hook");
    QTest::addColumn<bool>("valid");
    // A hook needs at least 8 characters after trimming, no # anywhere, and not only commas with
    // no blank.
    QTest::newRow("7 characters") << "Seven c" << false;
    QTest::newRow("8 characters") << "Eight ch" << true;
    QTest::newRow("8 after trimming") << "  Eight ch \n" << true;
    QTest::newRow("7 after trimming") << "\tSeven c  " << false;
    QTest::newRow("8 characters beyond BMP") << u8"🎵🎵🎵 🎵🎵🎵🎵" << true;
    // Each note emoji takes two UTF-16 units, so this is 14 units, yet it fails: characters, not
    // units, are counted.
    QTest::newRow("7 characters beyond BMP") << u8"🎵🎵🎵🎵🎵🎵🎵" << false;
    QTest::newRow("hash anywhere") << "A night to #remember" << false;
    QTest::newRow("commas without blank") << "night,drive,windows" << false;
    QTest::newRow("comma with blank") << "Night, drive on" << true;
    QTest::newRow("line break counts as blank") << "night,drive,\nwindows" << true;
    // abc, one blank for the CR LF and defg make exactly 8 characters.
    QTest::newRow("CR LF counts as one blank") << "abc\r\ndefg" << true;
    QTest::newRow("empty") << "" << false;
}

void TestOutputRules::HookRule() {
    QFETCH(QString, hook);
    QFETCH(bool, valid);
    QCOMPARE(winMain::IsLikelyValidHook(hook), valid);
}

void TestOutputRules::TikTokBlock_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("reason");  // empty: passes
    // The hashtag count must lie between 14 and 20 inclusive; 13 and 21 fail on count alone.
    QTest::newRow("13 hashtags") << Block(kHook, Hashtags(13)) << kRule5;
    QTest::newRow("14 hashtags") << Block(kHook, Hashtags(14)) << "";
    QTest::newRow("20 hashtags") << Block(kHook, Hashtags(20)) << "";
    QTest::newRow("21 hashtags") << Block(kHook, Hashtags(21)) << kRule5;
    // "#TAG1" matches "#tag1" ignoring case, so only 13 distinct hashtags remain.
    QTest::newRow("case duplicates count once") << Block(kHook, Hashtags(13) + " #TAG1") << kRule5;
    // Doubled blanks make empty pieces, which are skipped rather than rejected.
    QTest::newRow("double blanks skipped") << Block(kHook, Hashtags(14).replace(" ", "  ")) << "";
    // Joined by line breaks, the 20 tags form a single piece, so the count check fails.
    QTest::newRow("one per line is one piece")
        << Block(kHook, Hashtags(20).replace(" ", "\n")) << kRule5;
    // Splitting on blanks leaves a comma on each piece, and such pieces still pass.
    QTest::newRow("comma stays on its piece")
        << Block(kHook, Hashtags(14).replace(" ", ", ")) << "";
    QTest::newRow("no empty line") << kHook + "\n" + Hashtags(14) << kRule1;
    QTest::newRow("line of blanks") << kHook + "\n  \n" + Hashtags(14) << kRule1;
    QTest::newRow("nothing after the empty line") << kHook + "\n\n \n" << kRule1;
    QTest::newRow("short hook") << Block("Short h", Hashtags(14)) << kRule2;
    QTest::newRow("hook with hash") << Block("A #night out", Hashtags(14)) << kRule2;
    QTest::newRow("piece without hash") << Block(kHook, Hashtags(14) + " plain") << kRule3;
    QTest::newRow("hash alone") << Block(kHook, Hashtags(14) + " #") << kRule4;
    QTest::newRow("hash and punctuation") << Block(kHook, Hashtags(14) + " #!?-") << kRule4;
    // Only ASCII is accepted after the #, so non-ASCII letters fail as invalid characters.
    QTest::newRow("hash and non-ASCII letters")
        << Block(kHook, Hashtags(14) + u8" #日本") << kRule4;
    // Hyphens, a doubled leading # and a # inside the body are all allowed.
    QTest::newRow("body with hyphen, double hash, inner hash")
        << Block(kHook, Hashtags(11) + " #lo-fi ##night #up#beat") << "";
    // Pieces are checked in order, and the first bad one decides which message is given.
    QTest::newRow("no-hash piece before bad body")
        << Block(kHook, "plain #! " + Hashtags(14)) << kRule3;
    QTest::newRow("bad body before no-hash piece")
        << Block(kHook, "#! plain " + Hashtags(14)) << kRule4;
    // A piece without # is reported before the count, even though two pieces are also too few.
    QTest::newRow("bad piece outranks bad count") << Block(kHook, "#a plain") << kRule3;
}

void TestOutputRules::TikTokBlock() {
    QFETCH(QString, block);
    QFETCH(QString, reason);
    // The "before" value shows that a passing block leaves the reason as it was.
    QString got = QStringLiteral("before");
    QCOMPARE(winMain::ValidateTikTokBlock(block, got), reason.isEmpty());
    QCOMPARE(got, reason.isEmpty() ? QStringLiteral("before") : reason);
}

void TestOutputRules::YouTubeBlock_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("reason");
    // Comma-separated tags must number 15 to 28 inclusive.
    QTest::newRow("14 tags") << Block(kHook, Phrases(14)) << kRule9;
    QTest::newRow("15 tags") << Block(kHook, Phrases(15)) << "";
    QTest::newRow("28 tags") << Block(kHook, Phrases(28)) << "";
    QTest::newRow("29 tags") << Block(kHook, Phrases(29)) << kRule9;
    QTest::newRow("case duplicates count once")
        << Block(kHook, Phrases(14) + ", NIGHT DRIVE 1") << kRule9;
    // Empty and blank pieces between commas are dropped before counting.
    QTest::newRow("empty pieces skipped") << Block(kHook, Phrases(15) + ",,  , ") << "";
    QTest::newRow("hash at start") << Block(kHook, Phrases(15) + ", #night") << kRule8;
    // Any #, not just a leading one, breaks the YouTube rule.
    QTest::newRow("hash inside") << Block(kHook, Phrases(15) + ", late # night") << kRule8;
    QTest::newRow("no empty line") << kHook + "\n" + Phrases(15) << kRule6;
    // Only commas with no blank, so the hook check fails even though the tags are fine.
    QTest::newRow("bad hook") << Block("a,b,c,d,e,f", Phrases(15)) << kRule7;
}

void TestOutputRules::YouTubeBlock() {
    QFETCH(QString, block);
    QFETCH(QString, reason);
    QString got = QStringLiteral("before");
    QCOMPARE(winMain::ValidateYouTubeBlock(block, got), reason.isEmpty());
    QCOMPARE(got, reason.isEmpty() ? QStringLiteral("before") : reason);
}

void TestOutputRules::BothBlocks_data() {
    QTest::addColumn<QString>("tiktok");
    QTest::addColumn<QString>("youtube");
    QTest::addColumn<QString>("reason");
    // 16 hashtags and 20 tags lie inside both ranges, so these blocks pass alone.
    const QString tiktok = Block(kHook, Hashtags(16));
    const QString youtube = Block(kHook, Phrases(20));
    QTest::newRow("both pass") << tiktok << youtube << "";
    // Hooks are compared ignoring case, but a doubled blank counts as a difference.
    QTest::newRow("hooks differ only in case")
        << tiktok << Block(kHook.toUpper(), Phrases(20)) << "";
    QTest::newRow("hooks differ by a word")
        << tiktok << Block(kHook + " tonight", Phrases(20)) << kRule10;
    QTest::newRow("hooks differ by a blank")
        << tiktok << Block(QString(kHook).replace(" the ", " the  "), Phrases(20)) << kRule10;
    // TikTok is judged first, so its count message is reported although the YouTube text is no
    // block at all.
    QTest::newRow("TikTok sentence first") << Block(kHook, Hashtags(3)) << "no block" << kRule5;
    // Once TikTok passes, the YouTube block is checked and its # rule is reported.
    QTest::newRow("YouTube examined after TikTok")
        << tiktok << Block(kHook, "#x, " + Phrases(20)) << kRule8;
}

void TestOutputRules::BothBlocks() {
    QFETCH(QString, tiktok);
    QFETCH(QString, youtube);
    QFETCH(QString, reason);
    // On success ValidateBlocks overwrites this value with an empty string, unlike the single
    // validators.
    QString got = QStringLiteral("left over from before");
    QCOMPARE(OutputValidation::ValidateBlocks(tiktok, youtube, got), reason.isEmpty());
    QCOMPARE(got, reason);
}

QTEST_APPLESS_MAIN(TestOutputRules)
#include "test_output_rules.moc"
