/*
 * Tests how the main window finds its Groq API key and how one line of a key file is picked. The
 * order checked is a cached key first, then the client's own key trimmed, then a "Groq Key.txt"
 * file beside the application. Each test gets a window from winMain::Instance in init. cleanup
 * deletes that window and removes both the key file and the prefix setting, so no test sees
 * another's key or prefix. Several tests check that RecordingServices collected no messages, so a
 * missing or unreadable key stays silent.
 */
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QtTest>

#include "ai/client/groq_api.h"
#include "ai/workflow/api_key.h"
#include "main_window/win_main.h"
#include "platform/settings.h"
#include "support/recording_services.h"

namespace {

// Written into the key file by several tests; at 28 characters and with the default prefix, it
// qualifies both by prefix and by length.
const QString kFileKey = QStringLiteral("gsk_fromTheKeyFile0123456789");

QString KeyFilePath() {
    // Built from the application directory, so the tests write exactly where the window's key
    // lookup reads.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Groq Key.txt"));
}

void WriteKeyFile(const QByteArray& bytes) {
    QFile file(KeyFilePath());
    // Truncate matters when a shorter key is written over a longer one, as in
    // FoundKeyStaysWhenTheFileChanges; without it the tail of the old key would remain.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void RemoveSetting(const char* key) {
    // Opens the same INI file Settings uses, so removing the entry puts ApiKey::KeyPrefix back to
    // its default for the next test.
    QSettings settings(Settings::FilePath(), QSettings::IniFormat);
    settings.remove(QString::fromLatin1(key));
}

void RemoveKeyFile() {
    QFile::remove(KeyFilePath());
    // A directory of the same name, made by UnreadableKeyFileCountsAsNone, is not removed by
    // QFile::remove, hence the second call.
    QDir(KeyFilePath()).removeRecursively();
}

}  // namespace

class TestApiKey : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void KeyFileLines_data();
    void KeyFileLines();
    void PrefixIsASetting();

    void CacheComesFirst();
    void ClientKeyIsTrimmedIntoTheCacheOnly();
    void BlankClientKeyFallsBackToTheFile();
    void NoKeyAnywhere();
    void KeyFileAddedLaterIsFound();
    void FoundKeyStaysWhenTheFileChanges();
    void UnreadableKeyFileCountsAsNone();
    void OpeningCachesTheFileKey();

  private:
    RecordingServices mServices;
    // A QPointer, so after the window is destroyed deleting data() deletes a null pointer and does
    // nothing.
    QPointer<winMain> mWindow;
};

// Clears a key file left from an earlier run, so the first test does not start with a key.
void TestApiKey::initTestCase() { RemoveKeyFile(); }

void TestApiKey::init() {
    mWindow = winMain::Instance();
    QVERIFY(mWindow);
}

void TestApiKey::cleanup() {
    // Deleting the window before the file and setting go keeps a key cached in this test from
    // reaching the next one.
    delete mWindow.data();
    RemoveKeyFile();
    RemoveSetting(Settings::kServiceKeyPrefix);
}

void TestApiKey::KeyFileLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    const QString key = QStringLiteral("gsk_abc123");
    // Picks the first non-blank line, trimmed, that starts with the prefix in any case or is at
    // least 25 characters long; line breaks may be LF, CR LF or a lone CR.
    QTest::newRow("empty file") << ""
                                << "";
    QTest::newRow("blank lines only") << " \n\t\r\n  \r"
                                      << "";
    QTest::newRow("LF") << "note\n" + key + "\nlater" << key;
    QTest::newRow("CR LF") << "note\r\n" + key + "\r\nlater" << key;
    QTest::newRow("lone CR") << "note\r" + key + "\rlater" << key;
    QTest::newRow("blank first line, key between blanks and tabs") << "   \n \t" + key + "\t  \n"
                                                                   << key;
    // "my key:" is 7 characters with no prefix, so it is skipped and the key on the next line is
    // taken.
    QTest::newRow("short note skipped") << "my key:\n" + key << key;
    QTest::newRow("long note taken")
        << "This note is long enough to be a key\n" + key << "This note is long enough to be a key";
    QTest::newRow("24 characters skipped") << QString(24, 'x') + "\n" + key << key;
    QTest::newRow("25 characters taken") << QString(25, 'x') + "\n" + key << QString(25, 'x');
    // Each é is two bytes in UTF-8 (48 bytes), but the length counts characters, so 24 stays below
    // the 25 bound.
    QTest::newRow("24 characters in more than 25 bytes skipped")
        << QString(24, QChar(0x00E9)) + "\n" + key << key;
    QTest::newRow("prefix in upper case") << "GSK_X\n" + key << "GSK_X";
    QTest::newRow("prefix in mixed case") << "GsK_mixed"
                                          << "GsK_mixed";
    QTest::newRow("prefix alone") << "gsk_"
                                  << "gsk_";
    // The prefix counts only at the start; "key gsk_abc" is 11 characters, too short to qualify by
    // length.
    QTest::newRow("prefix later counts only by length") << "key gsk_abc\n" + key << key;
    QTest::newRow("prefix after leading tabs") << "\t\t" + key << key;
    QTest::newRow("two keys, first wins") << key + "\ngsk_second" << key;
    QTest::newRow("label taken whole") << "Groq key: gsk_abcdefghij123456"
                                       << "Groq key: gsk_abcdefghij123456";
    QTest::newRow("blank inside kept") << "gsk_ab c"
                                       << "gsk_ab c";
    // The byte-order mark is dropped before the prefix test, so the key after it still starts with
    // the prefix.
    QTest::newRow("byte-order mark removed") << QChar(0xFEFF) + key << key;
    QTest::newRow("byte-order mark before short note")
        << QChar(0xFEFF) + QStringLiteral("note\n") + key << key;
}

void TestApiKey::KeyFileLines() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(ApiKey::KeyFromFileText(text, QStringLiteral("gsk_")), key);
}

void TestApiKey::PrefixIsASetting() {
    // With no setting stored, the prefix defaults to gsk_.
    QCOMPARE(ApiKey::KeyPrefix(), QStringLiteral("gsk_"));
    Settings::Write(Settings::kServiceKeyPrefix, QStringLiteral("xyz_"));
    QCOMPARE(ApiKey::KeyPrefix(), QStringLiteral("xyz_"));
    // Under the prefix xyz_, "gsk_short" (9 characters) no longer qualifies, so the second line
    // wins.
    QCOMPARE(ApiKey::KeyFromFileText("gsk_short\nxyz_short", ApiKey::KeyPrefix()),
             QStringLiteral("xyz_short"));
    // An empty prefix must not turn every short line into a key.
    QCOMPARE(ApiKey::KeyFromFileText("note\n" + kFileKey, QString()), kFileKey);
}

void TestApiKey::CacheComesFirst() {
    WriteKeyFile(kFileKey.toUtf8());
    mWindow->mCachedGroqKey = QStringLiteral("gsk_cached");
    mWindow->Groq()->APIKey = QStringLiteral("gsk_client");
    // A cached key is returned ahead of both the client key and the file, and the client key is
    // left as it was.
    QCOMPARE(mWindow->LoadGroqApiKey(), QStringLiteral("gsk_cached"));
    QCOMPARE(mWindow->Groq()->APIKey, QStringLiteral("gsk_client"));
}

void TestApiKey::ClientKeyIsTrimmedIntoTheCacheOnly() {
    WriteKeyFile(kFileKey.toUtf8());
    mWindow->mCachedGroqKey.clear();
    mWindow->Groq()->APIKey = QStringLiteral("  gsk_client \t");
    // The client key is trimmed into the cache, while the client's own field keeps its blanks.
    QCOMPARE(mWindow->LoadGroqApiKey(), QStringLiteral("gsk_client"));
    QCOMPARE(mWindow->mCachedGroqKey, QStringLiteral("gsk_client"));
    QCOMPARE(mWindow->Groq()->APIKey, QStringLiteral("  gsk_client \t"));
}

void TestApiKey::BlankClientKeyFallsBackToTheFile() {
    // The raw UTF-8 byte-order mark, CR LF endings and padding around the key are all handled, and
    // the file key is then stored in both the cache and the client.
    WriteKeyFile("\xEF\xBB\xBFnote\r\n  " + kFileKey.toUtf8() + "  \r\n");
    mWindow->mCachedGroqKey.clear();
    mWindow->Groq()->APIKey = QStringLiteral("   ");
    QCOMPARE(mWindow->LoadGroqApiKey(), kFileKey);
    QCOMPARE(mWindow->mCachedGroqKey, kFileKey);
    QCOMPARE(mWindow->Groq()->APIKey, kFileKey);
}

void TestApiKey::NoKeyAnywhere() {
    WriteKeyFile("short note\n\n");
    mWindow->mCachedGroqKey.clear();
    mWindow->Groq()->APIKey = QStringLiteral(" ");
    // With no qualifying line the result is empty, and the blank client key is not replaced.
    QCOMPARE(mWindow->LoadGroqApiKey(), QString());
    QCOMPARE(mWindow->Groq()->APIKey, QStringLiteral(" "));
    RemoveKeyFile();
    QCOMPARE(mWindow->LoadGroqApiKey(), QString());
    QVERIFY(mServices.Messages.isEmpty());
}

void TestApiKey::KeyFileAddedLaterIsFound() {
    mWindow->mCachedGroqKey.clear();
    mWindow->Groq()->APIKey.clear();
    // An empty result is not remembered: the next call reads the file again and finds the key
    // written after the first call.
    QCOMPARE(mWindow->LoadGroqApiKey(), QString());
    WriteKeyFile(kFileKey.toUtf8());
    QCOMPARE(mWindow->LoadGroqApiKey(), kFileKey);
}

void TestApiKey::FoundKeyStaysWhenTheFileChanges() {
    mWindow->mCachedGroqKey.clear();
    mWindow->Groq()->APIKey.clear();
    WriteKeyFile(kFileKey.toUtf8());
    QCOMPARE(mWindow->LoadGroqApiKey(), kFileKey);
    WriteKeyFile("gsk_replacement");
    mWindow->Groq()->APIKey = QStringLiteral("gsk_other");
    // Once cached, the key survives both a rewritten file and a new client key.
    QCOMPARE(mWindow->LoadGroqApiKey(), kFileKey);
}

void TestApiKey::UnreadableKeyFileCountsAsNone() {
    // A folder by that name exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(KeyFilePath()));
    mWindow->mCachedGroqKey.clear();
    mWindow->Groq()->APIKey.clear();
    QCOMPARE(mWindow->LoadGroqApiKey(), QString());
    // The directory makes the lookup fail without storing anything in the cache.
    QCOMPARE(mWindow->mCachedGroqKey, QString());
    QVERIFY(mServices.Messages.isEmpty());
}

void TestApiKey::OpeningCachesTheFileKey() {
    // The old window goes first so the new one is built after the file exists; building it alone
    // caches the trimmed key and gives it to the client.
    delete mWindow.data();
    WriteKeyFile(kFileKey.toUtf8() + "\n");
    mWindow = winMain::Instance();
    QCOMPARE(mWindow->mCachedGroqKey, kFileKey);
    QCOMPARE(mWindow->Groq()->APIKey, kFileKey);
}

QTEST_MAIN(TestApiKey)
#include "test_api_key.moc"
