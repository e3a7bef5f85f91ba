#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <random>

#include "ai/client/groq_api.h"
#include "main_window/win_main.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/url_connection.h"
#include "support/chat_replies.h"
#include "support/http_test_server.h"
#include "support/recording_services.h"

namespace {

const QString kKey = QStringLiteral("gsk_soak_test_key_0123456789");
const QString kUnreachable = QStringLiteral("Unable to reach AI service: ");
const QString kGaveUp =
    QStringLiteral("AI could not generate a valid hook/tag layout after 4 attempts.");
constexpr int kGenerations = 1000;

// How one generation's replies are scripted. Every kind ends in a different documented state or
// reaches it by a different path.
enum class Kind {
    Valid,                 // answered at once
    InvalidThenValid,      // one refused answer, then a good one
    EmptyThenValid,        // one empty reply, then a good one
    MixedThenValid,        // empty, refused, empty, then a good one on the last retry
    InvalidFourTimes,      // retries used up: give-up status and message box
    EmptyFourTimes,        // retries used up on empty replies
    HttpError,             // a status other than 200
    InvalidThenHttpError,  // the error ends the chain while a retry was out
    NotJSON,               // status 200 with a body that cannot be read
    Refused,               // nothing listens at the address
    TimedOut,              // the server takes the request and never answers
};

struct Script {
    Kind kind;
    QList<ScriptedReply> replies;  // what the server sends, in order
    QString status;                // the status line afterwards; a prefix for Refused
    int messages = 0;              // message boxes shown
    bool answered = false;         // both result areas hold this generation's answer
};

QString HookOf(int generation) { return QStringLiteral("Soak hook number %1").arg(generation); }

QString Valid(int generation) {
    return Answer(HookOf(generation), Numbered("#soak", 14 + generation % 7),
                  Numbered("soak tag ", 15 + generation % 14));
}

ScriptedReply Ok(const QByteArray& body) { return ScriptedReply{200, body, {}, false}; }

Script ScriptFor(Kind kind, int generation, const QString& ready) {
    // Too few hashtags: refused by the count rule, so a retry follows.
    const ScriptedReply invalid =
        Ok(Completion(Answer(HookOf(generation), Numbered("#soak", 3), Numbered("soak tag ", 20))));
    const ScriptedReply empty =
        Ok(generation % 2 ? Completion(QStringLiteral(" \n ")) : Completion(Value()));
    const ScriptedReply valid = Ok(Completion(Valid(generation)));
    switch (kind) {
        case Kind::Valid:
            return {kind, {valid}, ready, 0, true};
        case Kind::InvalidThenValid:
            return {kind, {invalid, valid}, ready, 0, true};
        case Kind::EmptyThenValid:
            return {kind, {empty, valid}, ready, 0, true};
        case Kind::MixedThenValid:
            return {kind, {empty, invalid, empty, valid}, ready, 0, true};
        case Kind::InvalidFourTimes:
            return {
                kind, {invalid, invalid, invalid, invalid}, "AI output invalid after retries", 1};
        case Kind::EmptyFourTimes:
            return {kind, {empty, empty, empty, empty}, "AI response incomplete"};
        case Kind::HttpError: {
            static const int kStatuses[] = {401, 429, 500, 503};
            const int status = kStatuses[generation % 4];
            return {kind,
                    {ScriptedReply{status, R"({"error":{"message":"no"}})", {}, false}},
                    "Groq error " + QString::number(status)};
        }
        case Kind::InvalidThenHttpError:
            return {kind, {invalid, ScriptedReply{500, "busy", {}, false}}, "Groq error 500"};
        case Kind::NotJSON:
            return {kind,
                    {Ok(generation % 2 ? "<html>gateway busy</html>" : "{\"choices\":[{\"mess")},
                    "Groq error 200"};
        case Kind::Refused:
            return {kind, {}, kUnreachable};
        case Kind::TimedOut:
            return {kind,
                    {ScriptedReply{0, {}, {}, true}},
                    kUnreachable + "The server did not answer within 1 second."};
    }
    return {};
}

// A fixed, seeded mix, so every run sends the same thousand scripts. Time-outs cost a second
// each, so only a few come, at fixed places.
QList<Kind> Mix() {
    struct Weighted {
        Kind kind;
        int weight;
    };
    const Weighted table[] = {
        {Kind::Valid, 30},         {Kind::InvalidThenValid, 12},    {Kind::EmptyThenValid, 10},
        {Kind::MixedThenValid, 6}, {Kind::InvalidFourTimes, 6},     {Kind::EmptyFourTimes, 6},
        {Kind::HttpError, 12},     {Kind::InvalidThenHttpError, 6}, {Kind::NotJSON, 6},
        {Kind::Refused, 6},
    };
    int total = 0;
    for (const Weighted& entry : table) total += entry.weight;
    std::mt19937 random(20260314);
    QList<Kind> mix;
    for (int i = 0; i < kGenerations; ++i) {
        if (i % 250 == 125) {
            mix << Kind::TimedOut;
            continue;
        }
        int pick = std::uniform_int_distribution<int>(0, total - 1)(random);
        for (const Weighted& entry : table) {
            if (pick < entry.weight) {
                mix << entry.kind;
                break;
            }
            pick -= entry.weight;
        }
    }
    return mix;
}

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void ThousandGenerationsInARow();

  private:
    bool WaitForEnd(QSignalSpy& finished, int timeoutMs);

    std::unique_ptr<RecordingServices> mServices;
    std::unique_ptr<HttpTestServer> mServer;
    QPointer<winMain> mWindow;
};

void TestSoak::init() {
    mServices = std::make_unique<RecordingServices>();
    mServer = std::make_unique<HttpTestServer>();
    QVERIFY(mServer->IsListening());
    mWindow = winMain::Instance();
    QVERIFY(mWindow);
    mWindow->Groq()->BaseURL = mServer->URL();
    mWindow->Groq()->APIKey = kKey;
    mWindow->Groq()->TimeoutSeconds = 1;
    mWindow->txtTitle()->SetText(QStringLiteral("Soak Song"));
    mWindow->txtKeywords()->SetText(QStringLiteral("night, drive, synth"));
}

void TestSoak::cleanup() {
    delete mWindow.data();
    mServer.reset();
    mServices.reset();
}

// Every request ends with the network manager's finished signal, and the window handles the
// reply within that emission; a chain of retries is several of them.
bool TestSoak::WaitForEnd(QSignalSpy& finished, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (mWindow->mIsBusy || mWindow->mAwaitingAI) {
        if (deadline.hasExpired()) return false;
        finished.wait(200);
    }
    finished.clear();
    return true;
}

void TestSoak::ThousandGenerationsInARow() {
    const QString serverURL = mServer->URL();
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1").arg(HttpTestServer::UnusedPort());
    QSignalSpy finished(&URLConnection::NetworkManager(), &QNetworkAccessManager::finished);
    QVERIFY(finished.isValid());
    const QDateTime start = mServices->Clock;
    const QList<Kind> mix = Mix();
    QHash<int, int> seen;  // generations of each kind
    Script last;

    for (int i = 0; i < mix.size(); ++i) {
        // A clock that moves on gives every successful generation a status of its own.
        mServices->Clock = start.addSecs(i);
        const QString ready =
            QStringLiteral("AI tags ready ") + mServices->Clock.toString("yyyy-MM-dd HH:mm:ss");
        const Script script = ScriptFor(mix.at(i), i, ready);
        ++seen[int(script.kind)];
        for (const ScriptedReply& reply : script.replies) mServer->Enqueue(reply);
        mWindow->Groq()->BaseURL = script.kind == Kind::Refused ? nowhere : serverURL;
        mServices->Messages.clear();
        const int requestsBefore = mServer->RequestCount();

        mWindow->btnGenerateAI()->click();
        const QByteArray where =
            QStringLiteral("generation %1 (kind %2)").arg(i).arg(int(script.kind)).toUtf8();
        QVERIFY2(mWindow->mAwaitingAI && mWindow->mIsBusy, where);
        QVERIFY2(!mWindow->btnGenerateAI()->Enabled(), where);
        QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Requesting AI inspiration..."));

        QVERIFY2(WaitForEnd(finished, 10000),
                 where + " stayed busy: " + mWindow->lblStatus()->Text().toUtf8());
        const QString status = mWindow->lblStatus()->Text();
        if (script.kind == Kind::Refused) {
            QVERIFY2(status.startsWith(kUnreachable) && status.size() > kUnreachable.size(),
                     where + ": " + status.toUtf8());
        } else {
            QVERIFY2(status == script.status, where + ": " + status.toUtf8());
        }
        QVERIFY2(!status.contains(kKey), where);
        QVERIFY2(mWindow->btnGenerateAI()->Enabled() && mWindow->btnGenerateQuick()->Enabled(),
                 where);
        QVERIFY2(!mWindow->mAwaitingAI && !mWindow->mIsBusy, where);
        QCOMPARE(mServer->RequestCount() - requestsBefore, int(script.replies.size()));
        QCOMPARE(mServices->Messages, script.messages ? QStringList{kGaveUp} : QStringList());
        if (script.answered) {
            QVERIFY2(mWindow->txtTikTokHashtags()->Text().startsWith(HookOf(i) + "\n\n#soak1 "),
                     where);
            QVERIFY2(mWindow->txtYouTubeRuda()->Text().startsWith(HookOf(i) + "\n\nsoak tag 1, "),
                     where);
        }
        // Memory is off: the client never holds more than the last request and its answer.
        QVERIFY2(mWindow->Groq()->History().Count() <= 3, where);
        last = script;
    }

    // Every kind of reply was exercised.
    for (int kind = int(Kind::Valid); kind <= int(Kind::TimedOut); ++kind)
        QVERIFY2(seen.value(kind) > 0, qPrintable(QStringLiteral("kind %1 never ran").arg(kind)));

    // Nothing is left over or arrives late: the window stays idle with the last outcome.
    QVERIFY(!finished.wait(100));
    QVERIFY(!mWindow->mIsBusy);
    QVERIFY(!mWindow->mAwaitingAI);
    QVERIFY(mWindow->btnGenerateAI()->Enabled());
    if (last.kind == Kind::Refused)
        QVERIFY(mWindow->lblStatus()->Text().startsWith(kUnreachable));
    else
        QCOMPARE(mWindow->lblStatus()->Text(), last.status);
    const JSONItem history = mWindow->Groq()->History();
    QVERIFY(history.Count() >= 2 && history.Count() <= 3);
    QCOMPARE(history.ValueAt(0).value<JSONItem>().Value("role").toString(),
             QStringLiteral("system"));
    QCOMPARE(history.ValueAt(1).value<JSONItem>().Value("role").toString(), QStringLiteral("user"));
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
