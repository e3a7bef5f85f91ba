/*
 * Table-driven checks of winMain::BuildTikTokHashtags. Each row gives word tokens, a video-type
 * key and the exact hashtag list expected. The test also checks that the token list passed in
 * comes back unchanged. Rows cover the 20-word cap, case-insensitive repeats, the case of the key,
 * keys with blanks that fall to the third row's tags, and tokens that clean to nothing.
 */
#include <QtTest>

#include "main_window/win_main.h"

namespace {
// Both ends are inclusive and numbers are padded to two digits: ("w", 0, 2) gives w00, w01, w02.
QStringList Numbered(const QString& prefix, int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i) list << prefix + QString::number(i).rightJustified(2, u'0');
    return list;
}

// Each list is the fixed tail for one key; kCommon follows it in every expected result.
const QStringList kMusicTrack = {"#NewMusic", "#IndieArtist", "#NowPlaying", "#Songwriter"};
const QStringList kMusicVideo = {"#MusicVideo", "#OfficialVideo", "#Visuals", "#DirectorLife"};
const QStringList kOther = {"#ViralVideo", "#ContentCreator", "#CreatorTips"};
const QStringList kCommon = {"#FYP", "#Divuv", "#TarnwickViralRuda"};
}  // namespace

class TestQuickRules : public QObject {
    Q_OBJECT

  private slots:
    void TikTokHashtags_data();
    void TikTokHashtags();
};

void TestQuickRules::TikTokHashtags_data() {
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");

    // Words are capitalised per piece and joined: "late-night_drive" gives "#LateNightDrive", and
    // "RnB" gives "#Rnb" because only the first letter of a piece stays upper-case.
    QTest::newRow("seven tokens, music track: 14 entries")
        << QStringList{"Summer", "vibes", "lo-fi", "chill", "beats", "late-night_drive", "RnB"}
        << "music-track"
        << QStringList{"#Summer", "#Vibes",          "#LoFi", "#Chill",
                       "#Beats",  "#LateNightDrive", "#Rnb"} +
               kMusicTrack + kCommon;

    // Of 25 tokens only the first 20 become hashtags, so 20 + 4 + 3 gives 27 entries for a music
    // video and 20 + 3 + 3 gives 26 for other video.
    const QStringList twentyFive = Numbered("w", 0, 24);
    const QStringList firstTwenty = Numbered("#W", 0, 19);
    QTest::newRow("cap of 20, music video: 27 entries")
        << twentyFive << "music-video" << firstTwenty + kMusicVideo + kCommon;
    QTest::newRow("cap of 20, other video: 26 entries")
        << twentyFive << "other-video" << firstTwenty + kOther + kCommon;

    // A repeat leaves the list at 19; the next new token makes 20 and ends the word hashtags.
    const QStringList nineteen = QStringList{"Summer"} + Numbered("w", 1, 18);
    QTest::newRow("repeat below the cap, then the 20th ends the walk")
        << nineteen + QStringList{"summer!", "new1", "new2"} << "music-track"
        << QStringList{"#Summer"} + Numbered("#W", 1, 18) + QStringList{"#New1"} + kMusicTrack +
               kCommon;

    // The algorithm puts '#Viral' first; "#Divuv" is a common hashtag added last but one.
    QTest::newRow("key in capitals, repeat and empty body")
        << QStringList{"viral", "Summer", "summer!", "!!!"} << "MUSIC-TRACK"
        << QStringList{"#Viral", "#Summer"} + kMusicTrack + kCommon;
    // The key is matched untrimmed but regardless of case, so a padded key matches neither music
    // row and gets the third row's tags.
    QTest::newRow("key with a leading blank takes the third row")
        << QStringList{} << " music-track" << kOther + kCommon;
    QTest::newRow("key with a trailing blank takes the third row")
        << QStringList{} << "music-video " << kOther + kCommon;
    QTest::newRow("empty key") << QStringList{} << "" << kOther + kCommon;
    QTest::newRow("mixed-case music video key")
        << QStringList{} << "Music-Video" << kMusicVideo + kCommon;
    // Repeats are found regardless of case and the word hashtag arrives first, so "#Fyp" and
    // "#Newmusic" stand where "#FYP" and "#NewMusic" would.
    QTest::newRow("word hashtag takes a fixed one's place in its own case")
        << QStringList{"fyp", "newmusic"} << "music-track"
        << QStringList{"#Fyp",        "#Newmusic", "#IndieArtist",      "#NowPlaying",
                       "#Songwriter", "#Divuv",    "#TarnwickViralRuda"};
    // Only "ok" keeps any letters or digits once cleaned, so it alone becomes a hashtag.
    QTest::newRow("tokens without a body are not counted")
        << QStringList{"!!!", "--", QString::fromUtf8("日本"), "ok"} << "other-video"
        << QStringList{"#Ok"} + kOther + kCommon;
}

void TestQuickRules::TikTokHashtags() {
    QFETCH(QStringList, tokens);
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    // The copy lets the test prove the builder leaves its input list untouched.
    const QStringList before = tokens;
    QCOMPARE(winMain::BuildTikTokHashtags(tokens, key), expected);
    QCOMPARE(tokens, before);
}

// No application object is made, because the builder is called directly without any widget.
QTEST_APPLESS_MAIN(TestQuickRules)
#include "test_quick_rules.moc"
