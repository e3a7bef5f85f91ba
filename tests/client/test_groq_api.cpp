/*
 * Qt Test suite that runs the chat client against a local HTTP test server and checks its
 * defaults, how it builds the message history, the exact requests it sends, how it sorts each kind
 * of reply into events, and how it fails when no reply comes. Record binds both client events to
 * an Outcome, so each test can count what was raised. A typical test queues a canned reply with
 * Enqueue, points BaseURL at the server, adds a prompt, sends, and then spins the event loop with
 * a QTRY macro until the events arrive. A RecordingServices instance stays installed for the whole
 * run, so message boxes become list entries. The settings file is removed before and after the
 * run, so only BaseAddressComesFromSettings sees a written base address.
 */
#include <QFile>
#include <QSslSocket>
#include <QtTest>

#include "ai/client/groq_api.h"
#include "platform/desktop_services.h"
#include "platform/exceptions.h"
#include "platform/settings.h"
#include "support/http_test_server.h"

namespace {

// Bearer token for the tests. They check that it reaches the Authorization header and that it
// never shows up in an error body or an exception message.
const QString kKey = QStringLiteral("gsk_test_secret_key_123");
// The whole text must appear verbatim as the first message of the expected request body in
// PostsTheWorkflowRequestExactly.
const QString kSystem =
    QStringLiteral("You create viral social metadata for musicians and creators.");

// Message boxes are recorded instead of shown.
class RecordingServices : public DesktopServices {
  public:
    // HandlesEveryReply and OtherExceptionOutOfHandlerIsReported read messages to tell a quietly
    // handled handler exception from one that was reported to the user.
    void ShowMessage(const QString& text) override { messages << text; }
    QStringList messages;
};

// Counts start at zero and errorStatus at -1. This lets a check tell "no ErrorReceived at all"
// from an error reported with status 0, which is what transport failures produce.
struct Outcome {
    int responses = 0;
    QString kind;
    // Kept as the node that was handed over, so HandlesEveryReply can check with IsSameNode that
    // it is the client's live history and not a copy.
    JSONItem data;
    QString dataText;  // as it was while the handler ran
    int errors = 0;
    QString errorURL;
    qint64 errorStatus = -1;
    QString errorBody;
};

// The lambdas capture outcome by reference, so outcome must live until every reply to this client
// has been handled. Each test declares it before sending and waits for the events before
// returning.
void Record(GroqAPI& client, Outcome& outcome) {
    client.ResponseReceived.Bind([&outcome](GroqAPI&, const QString& kind, JSONItem data) {
        ++outcome.responses;
        outcome.kind = kind;
        outcome.data = data;
        // The history node is shared with the client, so a later AddMessage would show through
        // data. The text taken here fixes what the handler actually saw.
        outcome.dataText = data.ToString();
    });
    client.ErrorReceived.Bind(
        [&outcome](GroqAPI&, const QString& url, qint64 status, const QString& body) {
            ++outcome.errors;
            outcome.errorURL = url;
            outcome.errorStatus = status;
            outcome.errorBody = body;
        });
}

// Assembles a reply by plain concatenation, with choices and tail inserted raw. For example,
// Completion("chat.completion", "[]", "") yields
// {"id":"c1","object":"chat.completion","created":1,"choices":[]}. The default tail adds a usage
// object, and an empty tail drops usage entirely.
QByteArray Completion(const QByteArray& object, const QByteArray& choices,
                      const QByteArray& tail = R"(,"usage":{"total_tokens":42})") {
    return R"({"id":"c1","object":")" + object + R"(","created":1,"choices":)" + choices + tail +
           "}";
}

// After a successful reply, the history's last entry is expected to be exactly this message
// object, {"role":"assistant","content":"Hello"}.
const QByteArray kOneChoice =
    R"([{"index":0,"message":{"role":"assistant","content":"Hello"},"finish_reason":"stop"}])";

}  // namespace

// Each private slot is one test function, run in declaration order. A slot ending in _data
// supplies rows that the slot of the same base name reads with QFETCH.
class TestGroqAPI : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void NewClientHasDefaultsAndEmptyHistory();
    void AddMessage_data();
    void AddMessage();
    void PostsTheWorkflowRequestExactly();
    void StopIsWrittenAsGiven_data();
    void StopIsWrittenAsGiven();
    void AsksForTheModelListWithoutBody();
    void HandlesEveryReply_data();
    void HandlesEveryReply();
    void OtherExceptionOutOfHandlerIsReported();
    void NoReplyEndsInErrorWithStatusZero_data();
    void NoReplyEndsInErrorWithStatusZero();
    void RefusesPlainHTTPToAnotherHost();
    void RetriesFromInsideTheResponseHandler();
    void BaseAddressComesFromSettings();

  private:
    // Installed by address in initTestCase, so it must outlive every client call until
    // cleanupTestCase uninstalls it.
    RecordingServices mServices;
};

void TestGroqAPI::initTestCase() {
    // Each run starts without a settings file, so defaults are what a fresh install sees.
    QFile::remove(Settings::FilePath());
    // Every later ShowMessage from the client lands in mServices.messages instead of opening a
    // window.
    DesktopServices::Install(&mServices);
}

void TestGroqAPI::cleanupTestCase() {
    // Uninstalled before the test object, and this member with it, is destroyed, so no dangling
    // pointer stays registered.
    DesktopServices::Install(nullptr);
    QFile::remove(Settings::FilePath());
}

// Runs before every test function and every data row, so message checks only see messages raised
// by the current row.
void TestGroqAPI::init() { mServices.messages.clear(); }

void TestGroqAPI::NewClientHasDefaultsAndEmptyHistory() {
    GroqAPI client;
    QVERIFY(client.APIKey.isEmpty());
    QCOMPARE(client.MaxTokens, 1024);
    QCOMPARE(client.max_context_tokens, 8192);
    QCOMPARE(client.Memory, false);
    QCOMPARE(client.Model, QStringLiteral("llama-3.3-70b-specdec"));
    // An invalid Value means no stop sequence; StopIsWrittenAsGiven shows it goes out as JSON
    // null.
    QVERIFY(!client.Stop.isValid());
    QVERIFY(client.SystemMessage.isEmpty());
    QCOMPARE(client.Temperature, 1.0);
    QCOMPARE(client.TopP, 1.0);
    QCOMPARE(client.TimeoutSeconds, 60);
    // This default only holds because initTestCase removed the settings file.
    // BaseAddressComesFromSettings, declared last, is the only test that writes one.
    QCOMPARE(client.BaseURL, QStringLiteral("https://api.groq.com"));
    QCOMPARE(client.FollowRedirects, false);
    QCOMPARE(client.AllowCertificateValidation, true);
    QCOMPARE(client.History().Count(), 0);

    // Constructor starts a new history; the old one is left as it was.
    client.AddMessage(QStringLiteral("user"), QStringLiteral("hi"));
    const JSONItem old = client.History();
    // Calling Constructor again gives the client a fresh history node rather than emptying the
    // current one. That is why the earlier handle still counts one entry.
    client.Constructor();
    QCOMPARE(client.History().Count(), 0);
    QVERIFY(!client.History().IsSameNode(old));
    QCOMPARE(old.Count(), 1);
}

// The expected history is compared as compact JSON text, so both entry order and key order must
// match exactly.
void TestGroqAPI::AddMessage_data() {
    // Steps are "role:content" adds, or "=system:text" to set SystemMessage between adds.
    QTest::addColumn<bool>("memory");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("history");
    QTest::newRow("capital role kept")
        << false << "" << QStringList{"User:hi"} << R"([{"role":"User","content":"hi"}])";
    // With memory off, an accepted add would replace A with B. Seeing only A shows the unknown
    // role "tool" was dropped without touching the history.
    QTest::newRow("unknown role ignored, memory off")
        << false << "" << QStringList{"user:A", "tool:B"} << R"([{"role":"user","content":"A"}])";
    // Content made only of spaces, tabs and line breaks counts as blank, so the add is dropped and
    // A remains.
    QTest::newRow("blank content ignored, memory off")
        << false << "" << QStringList{"user:A", "user: \n\t\r\n "}
        << R"([{"role":"user","content":"A"}])";
    // With memory off, each add rebuilds the history as the system message plus the newest
    // message, so B replaces A.
    QTest::newRow("memory off keeps the system message and the newest")
        << false << "S" << QStringList{"user:A", "user:B"}
        << R"([{"role":"system","content":"S"},{"role":"user","content":"B"}])";
    QTest::newRow("memory on accumulates, system message once")
        << true << "S" << QStringList{"user:A", "assistant:B"}
        << R"([{"role":"system","content":"S"},{"role":"user","content":"A"},{"role":"assistant","content":"B"}])";
    // The system message is put at the front on a later add even though it was empty when A was
    // added.
    QTest::newRow("memory on, system message set later goes first")
        << true << "" << QStringList{"user:A", "=system:S", "user:B"}
        << R"([{"role":"system","content":"S"},{"role":"user","content":"A"},{"role":"user","content":"B"}])";
    // S is inserted with the first add and is not replaced when SystemMessage changes to T, so the
    // history keeps S.
    QTest::newRow("system message taken when inserted")
        << true << "S" << QStringList{"user:A", "=system:T", "user:B"}
        << R"([{"role":"system","content":"S"},{"role":"user","content":"A"},{"role":"user","content":"B"}])";
    // Because the first entry's role "System" equals system ignoring case, the history is taken as
    // already opening with a system message, and S is never inserted.
    QTest::newRow("first role compared ignoring case")
        << true << "" << QStringList{"System:X", "=system:S", "user:B"}
        << R"([{"role":"System","content":"X"},{"role":"user","content":"B"}])";
    QTest::newRow("blank system message inserts nothing")
        << false << "  \t" << QStringList{"user:A"} << R"([{"role":"user","content":"A"}])";
    // A message with role system is added like any other, after the configured one. With memory
    // off this gives exactly two entries.
    QTest::newRow("added system message follows the configured one")
        << false << "S" << QStringList{"system:X"}
        << R"([{"role":"system","content":"S"},{"role":"system","content":"X"}])";
    // Neither the system message nor the content is trimmed before storing.
    QTest::newRow("white space kept as passed")
        << false << " S " << QStringList{"user:  A \n"}
        << R"([{"role":"system","content":" S "},{"role":"user","content":"  A \n"}])";
}

void TestGroqAPI::AddMessage() {
    QFETCH(bool, memory);
    QFETCH(QString, system);
    QFETCH(QStringList, steps);
    QFETCH(QString, history);
    GroqAPI client;
    client.Memory = memory;
    client.SystemMessage = system;
    for (const QString& step : steps) {
        // Splitting at the first colon lets content contain colons. For example, "user:  A \n"
        // yields role "user" and content "  A \n".
        const qsizetype colon = step.indexOf(QLatin1Char(':'));
        if (step.startsWith(QLatin1String("=system:")))
            client.SystemMessage = step.mid(colon + 1);
        else
            client.AddMessage(step.left(colon), step.mid(colon + 1));
    }
    QCOMPARE(client.History().ToString(), history);
}

// The body is compared byte for byte. This fixes the key order (messages, model, temperature,
// max_tokens, top_p, stop) and shows top_p written as 1.0, not 1.
void TestGroqAPI::PostsTheWorkflowRequestExactly() {
    HttpTestServer server;
    server.Enqueue(200, Completion("chat.completion", kOneChoice));
    GroqAPI client;
    Outcome outcome;
    Record(client, outcome);
    client.BaseURL = server.URL();
    // The window's designer values, then what the workflow sets before each request.
    client.Model = QStringLiteral("openai/gpt-oss-120b");
    client.Temperature = 0.8;
    client.APIKey = kKey;
    client.Memory = false;
    client.SystemMessage = kSystem;
    client.MaxTokens = 1024;
    // The quote and line break in the prompt check that the body escapes them as \" and \n.
    client.AddMessage(QStringLiteral("user"), QStringLiteral("Tags for \"Song\"\nLine two"));
    // Changed after the message was queued: the value at send time is the one sent.
    client.Temperature = 0.7;
    client.SendChatCompletionRequest();
    // The reply arrives asynchronously, so QTRY_COMPARE keeps processing events until the handler
    // has run or its default timeout passes.
    QTRY_COMPARE(outcome.responses, 1);

    QCOMPARE(server.RequestCount(), 1);
    const RecordedRequest request = server.LastRequest();
    QCOMPARE(request.Method, QByteArray("POST"));
    // The chat path is appended to the base address, which here is the test server's root.
    QCOMPARE(request.Path, QByteArray("/openai/v1/chat/completions"));
    QCOMPARE(request.Header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.Header("Authorization"), ("Bearer " + kKey).toUtf8());
    QCOMPARE(request.Body,
             QByteArray(R"({"messages":[{"role":"system","content":"You create viral social )"
                        R"(metadata for musicians and creators."},{"role":"user","content":)"
                        R"("Tags for \"Song\"\nLine two"}],"model":"openai/gpt-oss-120b",)"
                        R"("temperature":0.7,"max_tokens":1024,"top_p":1.0,"stop":null})"));
}

// Rows cover the three shapes Stop can take: none is written as null, text as a JSON string, and a
// list as a JSON array.
void TestGroqAPI::StopIsWrittenAsGiven_data() {
    QTest::addColumn<Value>("stop");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("none") << Value() << QByteArray("null");
    QTest::newRow("text") << Value(QStringLiteral("END")) << QByteArray("\"END\"");
    QTest::newRow("list") << Value(QStringList{"\n\n", "###"}) << QByteArray(R"(["\n\n","###"])");
}

void TestGroqAPI::StopIsWrittenAsGiven() {
    QFETCH(Value, stop);
    QFETCH(QByteArray, written);
    HttpTestServer server;
    server.Enqueue(200, Completion("chat.completion", kOneChoice));
    GroqAPI client;
    Outcome outcome;
    Record(client, outcome);
    client.BaseURL = server.URL();
    client.Stop = stop;
    client.AddMessage(QStringLiteral("user"), QStringLiteral("x"));
    client.SendChatCompletionRequest();
    QTRY_COMPARE(outcome.responses, 1);
    // Only the end of the body is checked because stop is the last key. On failure, the whole body
    // is printed.
    QVERIFY2(server.LastRequest().Body.endsWith(R"(,"top_p":1.0,"stop":)" + written + "}"),
             server.LastRequest().Body.constData());
}

void TestGroqAPI::AsksForTheModelListWithoutBody() {
    HttpTestServer server;
    server.Enqueue(200, R"({"object":"list","data":[{"id":"m1"},{"id":"m2"}]})");
    GroqAPI client;
    Outcome outcome;
    Record(client, outcome);
    client.BaseURL = server.URL() + QStringLiteral("/");  // a trailing slash is not doubled
    client.GetAvailableModels();
    QTRY_COMPARE(outcome.responses, 1);

    const RecordedRequest request = server.LastRequest();
    QCOMPARE(request.Method, QByteArray("GET"));
    // Despite the trailing slash on the base address, the path starts with a single slash.
    QCOMPARE(request.Path, QByteArray("/openai/v1/models"));
    QCOMPARE(request.Header("Content-Type"), QByteArray("application/json"));
    QVERIFY2(request.HasHeader("Authorization"), "an empty key still sends the header");
    // With an empty key, the header value is "Bearer " with nothing after it.
    QCOMPARE(request.Header("Authorization"), QByteArray("Bearer "));
    QVERIFY(request.Body.isEmpty());
    QCOMPARE(outcome.kind, QStringLiteral("available.models"));
    // The handler gets only the reply's data array. The history stays empty because the model list
    // never touches it.
    QCOMPARE(outcome.dataText, QStringLiteral(R"([{"id":"m1"},{"id":"m2"}])"));
    QCOMPARE(client.History().Count(), 0);
}

// Each row queues one reply to a chat request. Only status 200 with a well-formed completion or
// model list raises ResponseReceived. Anything else raises ErrorReceived with the status and the
// raw body, and the history is left at the prompt alone unless the row says otherwise.
void TestGroqAPI::HandlesEveryReply_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<HttpHeaders>("headers");
    QTest::addColumn<bool>("handlerThrows");
    QTest::addColumn<QString>("kind");         // empty: no ResponseReceived
    QTest::addColumn<int>("errorStatus");      // -1: no ErrorReceived
    QTest::addColumn<int>("historyCount");     // starts at 1, the queued prompt
    QTest::addColumn<QString>("lastMessage");  // empty: not checked

    const QString hello = QStringLiteral(R"({"role":"assistant","content":"Hello"})");
    const QByteArray good = Completion("chat.completion", kOneChoice);
    const HttpHeaders none;

    // A good completion appends the assistant message, taking the history from the prompt alone
    // (1) to 2 entries.
    QTest::newRow("completion") << 200 << good << none << false << "chat.completion" << -1 << 2
                                << hello;
    // Only 200 counts as success. A valid completion sent with 201 still goes to ErrorReceived,
    // and nothing is appended.
    QTest::newRow("201 is not success") << 201 << good << none << false << "" << 201 << 1 << "";
    QTest::newRow("401 passed on unread")
        << 401 << QByteArray(R"({"error":{"message":"Invalid API Key"}})") << none << false << ""
        << 401 << 1 << "";
    QTest::newRow("500 with a non-JSON body")
        << 500 << QByteArray("<html>oops</html>") << none << false << "" << 500 << 1 << "";
    // FollowRedirects is false by default, so the 307 itself is reported. The RequestCount check
    // in HandlesEveryReply shows the Location was not fetched.
    QTest::newRow("redirect delivered, not followed")
        << 307 << QByteArray("moved") << HttpHeaders{{"Location", "/elsewhere"}} << false << ""
        << 307 << 1 << "";
    QTest::newRow("empty body") << 200 << QByteArray() << none << false << "" << 200 << 1 << "";
    QTest::newRow("not JSON") << 200 << QByteArray("Service temporarily unavailable") << none
                              << false << "" << 200 << 1 << "";
    // The length 11 covers the NUL plus the ten characters after it, so the NUL stays in the
    // QByteArray. The reply must be rejected, not cut off at the NUL and read as the valid
    // completion before it.
    QTest::newRow("completion going on after a NUL")
        << 200 << good + QByteArray("\0garbage{{{", 11) << none << false << "" << 200 << 1 << "";
    QTest::newRow("JSON but not an object")
        << 200 << QByteArray("[1,2]") << none << false << "" << 200 << 1 << "";
    QTest::newRow("no object") << 200 << QByteArray(R"({"choices":[]})") << none << false << ""
                               << 200 << 1 << "";
    QTest::newRow("object not text")
        << 200 << QByteArray(R"({"object":5})") << none << false << "" << 200 << 1 << "";
    // A reply of a known shape but another kind is passed to ErrorReceived rather than dropped
    // without any event.
    QTest::newRow("other kind reported, not ignored")
        << 200 << Completion("chat.completion.chunk", kOneChoice) << none << false << "" << 200 << 1
        << "";
    // The object is matched ignoring case, but the event reports the kind in lower case as
    // "chat.completion".
    QTest::newRow("kind compared ignoring case")
        << 200 << Completion("Chat.Completion", kOneChoice) << none << false << "chat.completion"
        << -1 << 2 << hello;
    // Only the first choice is appended, so the history grows by one entry, not two.
    QTest::newRow("two choices, first kept")
        << 200
        << Completion(
               "chat.completion",
               R"([{"message":{"role":"assistant","content":"first"},"finish_reason":"stop"},)"
               R"({"message":{"role":"assistant","content":"second"},"finish_reason":"stop"}])")
        << none << false << "chat.completion" << -1 << 2
        << R"({"role":"assistant","content":"first"})";
    // The message object is appended as received, with its extra keys kept in their original
    // order, even when content is empty and finish_reason is "length".
    QTest::newRow("reasoning kept with every name in order")
        << 200
        << Completion("chat.completion",
                      R"([{"message":{"role":"assistant","content":"","reasoning":"thinking",)"
                      R"("channel":"final"},"finish_reason":"length"}])")
        << none << false << "chat.completion" << -1 << 2
        << R"({"role":"assistant","content":"","reasoning":"thinking","channel":"final"})";
    // A present but null content or finish_reason is accepted. Compare the "finish_reason missing"
    // row, where an absent key ends in an error.
    QTest::newRow("null content handed on")
        << 200
        << Completion("chat.completion",
                      R"([{"message":{"role":"assistant","content":null},"finish_reason":null}])")
        << none << false << "chat.completion" << -1 << 2
        << R"({"role":"assistant","content":null})";
    // This row and the next two show that usage is not validated: missing, not an object, or
    // total_tokens as text all still succeed.
    QTest::newRow("missing usage is no error")
        << 200 << Completion("chat.completion", kOneChoice, "") << none << false
        << "chat.completion" << -1 << 2 << hello;
    QTest::newRow("usage of another kind is no error")
        << 200 << Completion("chat.completion", kOneChoice, R"(,"usage":"n/a")") << none << false
        << "chat.completion" << -1 << 2 << hello;
    QTest::newRow("total_tokens as text is no error")
        << 200 << Completion("chat.completion", kOneChoice, R"(,"usage":{"total_tokens":"42"})")
        << none << false << "chat.completion" << -1 << 2 << hello;
    QTest::newRow("choices missing") << 200 << QByteArray(R"({"object":"chat.completion"})") << none
                                     << false << "" << 200 << 1 << "";
    QTest::newRow("choices empty")
        << 200 << Completion("chat.completion", "[]") << none << false << "" << 200 << 1 << "";
    QTest::newRow("choices not an array")
        << 200 << Completion("chat.completion", R"({"message":{}})") << none << false << "" << 200
        << 1 << "";
    QTest::newRow("message missing")
        << 200 << Completion("chat.completion", R"([{"finish_reason":"stop"}])") << none << false
        << "" << 200 << 1 << "";
    QTest::newRow("message not an object")
        << 200 << Completion("chat.completion", R"([{"message":"hi","finish_reason":"stop"}])")
        << none << false << "" << 200 << 1 << "";
    // Without finish_reason the reply is an error, and no message is appended.
    QTest::newRow("finish_reason missing")
        << 200
        << Completion("chat.completion", R"([{"message":{"role":"assistant","content":"x"}}])")
        << none << false << "" << 200 << 1 << "";
    // The message is appended before the missing key is noticed, so the history reaches 2 while
    // the reply still ends in ErrorReceived instead of an exception.
    QTest::newRow("content missing: appended, not raised")
        << 200
        << Completion("chat.completion",
                      R"([{"message":{"role":"assistant"},"finish_reason":"stop"}])")
        << none << false << "" << 200 << 2 << R"({"role":"assistant"})";
    QTest::newRow("role missing: appended, not raised")
        << 200
        << Completion("chat.completion", R"([{"message":{"content":"x"},"finish_reason":"stop"}])")
        << none << false << "" << 200 << 2 << R"({"content":"x"})";
    // "List" is matched ignoring case. The history stays at 1 because a model list is never
    // appended, even though the request went to the chat path.
    QTest::newRow("model list") << 200 << QByteArray(R"({"object":"List","data":[{"id":"m"}]})")
                                << none << false << "available.models" << -1 << 1 << "";
    QTest::newRow("model list without data")
        << 200 << QByteArray(R"({"object":"list"})") << none << false << "" << 200 << 1 << "";
    // When the handler throws JSONException, the same reply also raises ErrorReceived with status
    // 200. The appended message stays, and no message box is shown.
    QTest::newRow("JSON error out of the handler")
        << 200 << good << none << true << "chat.completion" << 200 << 2 << hello;
}

void TestGroqAPI::HandlesEveryReply() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(HttpHeaders, headers);
    QFETCH(bool, handlerThrows);
    QFETCH(QString, kind);
    QFETCH(int, errorStatus);
    QFETCH(int, historyCount);
    QFETCH(QString, lastMessage);

    HttpTestServer server;
    server.Enqueue(status, body, headers);
    // This reply would only be served if the client followed a redirect or sent again.
    // RequestCount staying at 1 rules both out.
    server.Enqueue(200, "a followed redirect would get this");
    GroqAPI client;
    client.BaseURL = server.URL();
    client.APIKey = kKey;
    Outcome outcome;
    Record(client, outcome);
    if (handlerThrows) {
        // This handler records the event and then throws, so the last row can check how the client
        // treats a JSONException that escapes the handler.
        client.ResponseReceived.Bind([&outcome](GroqAPI&, const QString& kind, JSONItem data) {
            ++outcome.responses;
            outcome.kind = kind;
            outcome.data = data;
            throw JSONException(QStringLiteral("the handler could not read the answer"));
        });
    }
    client.AddMessage(QStringLiteral("user"), QStringLiteral("prompt"));
    client.SendChatCompletionRequest();
    // Expected counts come from the row. An empty kind means no response event, and errorStatus -1
    // means no error event. For example, the JSON error row expects 1 + 1 = 2 events.
    const int responses = kind.isEmpty() ? 0 : 1;
    const int errors = errorStatus < 0 ? 0 : 1;
    // Both events of one reply are raised in one go, so once they are in, nothing follows.
    QTRY_VERIFY(outcome.responses + outcome.errors == responses + errors);
    QCOMPARE(outcome.responses, responses);
    QCOMPARE(outcome.errors, errors);
    QCOMPARE(server.RequestCount(), 1);

    if (responses) {
        QCOMPARE(outcome.kind, kind);
        if (kind == QLatin1String("chat.completion"))
            QVERIFY2(outcome.data.IsSameNode(client.History()), "the live history is handed over");
        else
            QCOMPARE(outcome.data.ToString(), QStringLiteral(R"([{"id":"m"}])"));
    }
    if (errors) {
        QCOMPARE(outcome.errorStatus, errorStatus);
        // The body is handed on unchanged. In the NUL row, that includes the NUL and everything
        // after it.
        QCOMPARE(outcome.errorBody.toUtf8(), body);
        QCOMPARE(outcome.errorURL, server.URL() + QStringLiteral("/openai/v1/chat/completions"));
    }
    const JSONItem history = client.History();
    QCOMPARE(history.Count(), historyCount);
    // No system message is set, so the prompt is always entry 0 whatever the reply was.
    QCOMPARE(history.ValueAt(0).value<JSONItem>().ToString(),
             QStringLiteral(R"({"role":"user","content":"prompt"})"));
    if (!lastMessage.isEmpty())
        QCOMPARE(history.ValueAt(history.Count() - 1).value<JSONItem>().ToString(), lastMessage);
    // No row ends in a message box, including the row where the handler threw JSONException.
    QVERIFY(mServices.messages.isEmpty());
}

// An exception of a type other than JSONException that escapes the handler goes to the desktop
// message box, showing its type name and text. No ErrorReceived is raised, and the already
// appended reply stays in the history.
void TestGroqAPI::OtherExceptionOutOfHandlerIsReported() {
    HttpTestServer server;
    server.Enqueue(200, Completion("chat.completion", kOneChoice));
    GroqAPI client;
    client.BaseURL = server.URL();
    Outcome outcome;
    Record(client, outcome);
    client.ResponseReceived.Bind([&outcome](GroqAPI&, const QString&, JSONItem) {
        ++outcome.responses;
        throw IOException(QStringLiteral("disk full"));
    });
    client.AddMessage(QStringLiteral("user"), QStringLiteral("prompt"));
    client.SendChatCompletionRequest();
    QTRY_COMPARE(mServices.messages.size(), 1);
    QVERIFY(mServices.messages.first().contains(QLatin1String("IOException")));
    QVERIFY(mServices.messages.first().contains(QLatin1String("disk full")));
    QCOMPARE(outcome.responses, 1);
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(client.History().Count(), 2);
}

void TestGroqAPI::NoReplyEndsInErrorWithStatusZero_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("refused connection") << "refused";
    QTest::newRow("server never answers") << "silent";
    QTest::newRow("untrusted certificate") << "tls";
}

// Three ways for no HTTP reply to arrive. Each must end in ErrorReceived with status 0 and a
// readable body that leaves out the key, with only the prompt in the history and the client no
// longer busy.
void TestGroqAPI::NoReplyEndsInErrorWithStatusZero() {
    QFETCH(QString, failure);
    HttpTestServer plain;
    HttpTestServer tls(HttpTestServer::Mode::Tls);
    GroqAPI client;
    client.APIKey = kKey;
    // A one second limit keeps the silent case short, and the error body is expected to name that
    // limit.
    client.TimeoutSeconds = 1;
    Outcome outcome;
    Record(client, outcome);
    if (failure == QLatin1String("refused")) {
        // UnusedPort yields a port with no listener, so the connection is refused at once.
        client.BaseURL = QStringLiteral("http://127.0.0.1:%1").arg(HttpTestServer::UnusedPort());
    } else if (failure == QLatin1String("silent")) {
        plain.EnqueueNeverAnswer();
        client.BaseURL = plain.URL();
    } else {
        // The client does not trust this server's certificate, so the handshake fails before the
        // queued reply could be requested.
        tls.Enqueue(200, Completion("chat.completion", kOneChoice));
        client.BaseURL = tls.URL();
    }
    client.AddMessage(QStringLiteral("user"), QStringLiteral("prompt"));
    client.SendChatCompletionRequest();
    // The 10 second limit leaves room for the one second timeout plus connecting and the TLS
    // handshake.
    QTRY_COMPARE_WITH_TIMEOUT(outcome.errors, 1, 10000);

    QCOMPARE(outcome.errorStatus, 0);
    QVERIFY(!outcome.errorBody.trimmed().isEmpty());
    QVERIFY2(!outcome.errorBody.contains(kKey), qPrintable(outcome.errorBody));
    QCOMPARE(outcome.responses, 0);
    QCOMPARE(client.History().Count(), 1);
    QVERIFY(!client.IsBusy());
    if (failure == QLatin1String("silent")) {
        QCOMPARE(plain.RequestCount(), 1);
        QVERIFY2(outcome.errorBody.contains(QLatin1String("1 second")),
                 qPrintable(outcome.errorBody));
    }
    if (failure == QLatin1String("tls")) {
        // The client reached the server and stopped at its certificate: no request went out.
        QVERIFY(tls.ConnectionCount() >= 1);
        QCOMPARE(tls.RequestCount(), 0);
        // The server itself is sound: a client that trusts its certificate gets through.
        QSslSocket trusting;
        QSslConfiguration config = trusting.sslConfiguration();
        // Only this socket trusts the test certificate as a CA, so the client's own failure above
        // cannot come from a broken server.
        config.setCaCertificates({HttpTestServer::Certificate()});
        trusting.setSslConfiguration(config);
        QSignalSpy encrypted(&trusting, &QSslSocket::encrypted);
        trusting.connectToHostEncrypted(QStringLiteral("127.0.0.1"), tls.Port());
        // Waits up to 5 seconds for the encrypted signal. On failure, the socket's error text is
        // printed.
        QVERIFY2(encrypted.wait(5000), qPrintable(trusting.errorString()));
    }
}

// A plain http base address to a non-local host makes both send calls throw
// UnsupportedOperationException before anything is sent. The message names https and leaves out
// the key.
void TestGroqAPI::RefusesPlainHTTPToAnotherHost() {
    GroqAPI client;
    client.APIKey = kKey;
    client.BaseURL = QStringLiteral("http://api.groq.com");
    Outcome outcome;
    Record(client, outcome);
    client.AddMessage(QStringLiteral("user"), QStringLiteral("prompt"));
    try {
        client.SendChatCompletionRequest();
        QFAIL("a key was about to travel over plain http");
    } catch (const UnsupportedOperationException& e) {
        QVERIFY(e.Message.contains(QLatin1String("https")));
        QVERIFY(!e.Message.contains(kKey));
    }
    // The model list request is refused the same way.
    QVERIFY_THROWS_EXCEPTION(UnsupportedOperationException, client.GetAvailableModels());
    QVERIFY(!client.IsBusy());
    // The short wait lets any stray queued event arrive, so the check below can show that none was
    // raised.
    QTest::qWait(50);
    QCOMPARE(outcome.responses + outcome.errors, 0);
}

// The handler sends a second request from inside its own callback. With memory off, the new add
// rebuilds the history as the system message plus "try again", so that history is what the second
// request carries and the final history ends with "Better".
void TestGroqAPI::RetriesFromInsideTheResponseHandler() {
    HttpTestServer server;
    server.Enqueue(200, Completion("chat.completion", kOneChoice));
    server.Enqueue(
        200,
        Completion(
            "chat.completion",
            R"([{"message":{"role":"assistant","content":"Better"},"finish_reason":"stop"}])"));
    GroqAPI client;
    client.BaseURL = server.URL();
    client.SystemMessage = QStringLiteral("S");
    Outcome outcome;
    Record(client, outcome);
    QStringList seen;
    client.ResponseReceived.Bind([&](GroqAPI& sender, const QString&, JSONItem history) {
        const JSONItem last = history.ValueAt(history.Count() - 1).value<JSONItem>();
        seen << last.Value(QStringLiteral("content")).toString();
        // Only the first reply triggers a retry; otherwise every reply would send another request.
        if (seen.size() == 1) {
            sender.AddMessage(QStringLiteral("user"), QStringLiteral("try again"));
            sender.SendChatCompletionRequest();
        }
    });
    client.AddMessage(QStringLiteral("user"), QStringLiteral("first"));
    client.SendChatCompletionRequest();
    QTRY_COMPARE(seen.size(), 2);

    QCOMPARE(seen, (QStringList{"Hello", "Better"}));
    QCOMPARE(server.RequestCount(), 2);
    // The second recorded request is checked for its opening messages only.
    QVERIFY(server.Requests().at(1).Body.startsWith(
        R"({"messages":[{"role":"system","content":"S"},{"role":"user","content":"try again"}],)"));
    QCOMPARE(
        client.History().ToString(),
        QStringLiteral(R"([{"role":"system","content":"S"},{"role":"user","content":"try again"},)"
                       R"({"role":"assistant","content":"Better"}])"));
    QCOMPARE(outcome.errors, 0);
}

// The setting is written before the client is built, so the constructor picks it up.
// cleanupTestCase removes the settings file afterwards.
void TestGroqAPI::BaseAddressComesFromSettings() {
    HttpTestServer server;
    server.Enqueue(200, R"({"object":"list","data":[]})");
    Settings::Write(Settings::kServiceBaseURL, server.URL());
    GroqAPI client;
    QCOMPARE(client.BaseURL, server.URL());
    Outcome outcome;
    Record(client, outcome);
    client.GetAvailableModels();
    QTRY_COMPARE(outcome.responses, 1);
    QCOMPARE(server.RequestCount(), 1);
}

// Runs the tests under a QCoreApplication without GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestGroqAPI)
#include "test_groq_api.moc"
