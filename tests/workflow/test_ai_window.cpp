/*
 * Drives the main window's AI tag generation against a local HTTP test server. init builds
 * recording services that collect the messages shown to the user, starts the server, points the
 * window's AI client at it with a test key and a title, and logs the status line each time a
 * request reaches the server. Most tests queue canned replies, press the generate button, wait
 * until the window's busy and awaiting flags both clear, then check the status line, the two
 * output panes, the messages, the request count and the prompt lines sent. An answer that fails
 * validation is retried with feedback up to three times, so a generation ends after at most four
 * attempts. Other tests set the retry count and flags by hand and call the window's reply and
 * result methods directly.
 */
#include <QPointer>
#include <QtTest>
#include <memory>

#include "ai/client/groq_api.h"
#include "main_window/win_main.h"
#include "platform/desktop_check_box.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "support/chat_replies.h"
#include "support/http_test_server.h"
#include "support/recording_services.h"

namespace {

// Kept distinctive so that tests can check the status line never shows the key.
const QString kKey = QStringLiteral("gsk_window_test_key_0123456789");
const QString kHook = QStringLiteral("Midnight drive with the windows down");
const QString kReady = QStringLiteral("AI tags ready 2026-03-14 09:26:53");
const QString kNoInput = QStringLiteral("Add a title, description, or keywords before asking AI.");
const QString kNoKey =
    QStringLiteral("Add your AI service API key to Groq Key.txt or in the inspector.");
// Connection failures show this prefix followed by a reason; tests check the prefix first and the
// exact reason only where it is known.
const QString kUnreachable = QStringLiteral("Unable to reach AI service: ");

// 16 hashtags and 20 phrases lie inside the 14-20 and 15-28 ranges the fixed rules ask for; the
// invalid answer below differs only in having 3 hashtags.
const QString kValid = Answer(kHook, Numbered("#night", 16), Numbered("night drive ", 20));
// Too few hashtags: refused by the TikTok count rule.
const QString kInvalid = Answer(kHook, Numbered("#night", 3), Numbered("night drive ", 20));
// The feedback sentence a retry prompt carries after an answer with too few hashtags.
const QString kCountSentence =
    QStringLiteral("TikTok output must contain 14 to 20 hashtags after the blank line.");

// The eight rules that close every prompt.
const QStringList kFixedRules = {
    R"(Return ONLY valid JSON in this format: {"hook":"Example hook line","tiktok":["#Example"],"youtube":["tag one"]}.)",
    "Do not wrap the JSON block in markdown and do not echo the input JSON.",
    "Do not include any explanations or reasoning text; output only that JSON object.",
    R"(ALWAYS include "hook", "tiktok", and "youtube" keys.)",
    "The hook must be a single compelling sentence and must not contain hashtags.",
    "Use the exact same hook for both the TikTok and YouTube output sections.",
    "TikTok hashtags must be 14-20, short, varied, high-energy, mixing trending and niche words.",
    "YouTube tags must be 15-28 comma-ready phrases, no hash symbols, ready to paste."};

// The form's lines of a prompt for a window holding only the title "Night Drive".
const QStringList kTitleOnlyLines = {"Title: Night Drive",
                                     "Content type: Music Video",
                                     "Video type key: music-video",
                                     "Genres: ",
                                     "Description: ",
                                     "Keywords: ",
                                     "Mood: ",
                                     "Audience: ",
                                     "CallToAction: ",
                                     "Hooks should remain subtle unless they are undeniably viral.",
                                     "Blend in 2-3 community or trend tags that match the vibe."};

// The prompt lines of one recorded request, after checking it carries exactly the system
// message and the prompt.
QStringList PromptLines(const RecordedRequest& request) {
    const JSONItem body = JSONItem::Parse(QString::fromUtf8(request.Body));
    const JSONItem messages = body.Value(QStringLiteral("messages")).value<JSONItem>();
    // A wrong message count or wrong roles return a one-entry list naming the problem, so the
    // QCOMPARE against the expected lines fails with a readable difference.
    if (messages.Count() != 2) return {QStringLiteral("messages: %1").arg(messages.Count())};
    const JSONItem system = messages.ValueAt(0).value<JSONItem>();
    const JSONItem user = messages.ValueAt(1).value<JSONItem>();
    if (system.Value(QStringLiteral("role")).toString() != QLatin1String("system") ||
        user.Value(QStringLiteral("role")).toString() != QLatin1String("user"))
        return {QStringLiteral("wrong roles")};
    // The prompt is split on every line break, so line breaks inside a form value give extra
    // entries; see PromptFollowsTheForm.
    return user.Value(QStringLiteral("content")).toString().split(QLatin1Char('\n'));
}

}  // namespace

class TestAIWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void ValidAnswerOnTheFirstTry();
    void RefusedAnswerIsRetriedWithTheBrokenRule();
    void Chains_data();
    void Chains();
    void NoHttpReplyEndsTheRequest_data();
    void NoHttpReplyEndsTheRequest();
    void RefusedAddressEndsAtOnce();
    void NoKeySendsNothing();
    void EmptyFormSendsNothing();
    void RetryRefusedWhenTheFormWasEmptied();
    void EmptyReplyWhoseResendFailsSaysWhy();
    void NewGenerationStartsAtZero();
    void PromptFollowsTheForm();
    void UnusableAnswerGoesIntoBothPanes();
    void BlankHookTakesTheDescription();
    void UnsentRetryStillCountsAsAnAttempt();
    void ReplyTextComesFromTheLatestAssistantMessage_data();
    void ReplyTextComesFromTheLatestAssistantMessage();
    void OtherReplyKinds();

  private:
    void Press();
    bool WaitIdle(int timeoutMs = 10000);

    std::unique_ptr<RecordingServices> mServices;
    std::unique_ptr<HttpTestServer> mServer;
    // QPointer turns null if the window is destroyed, and deleting a null pointer does nothing, so
    // cleanup also works after a test has lost the window.
    QPointer<winMain> mWindow;
    QStringList mStatusAtRequest;  // the status line when each request reached the server
};

void TestAIWindow::init() {
    mServices = std::make_unique<RecordingServices>();
    mServer = std::make_unique<HttpTestServer>();
    // Every later request would fail without a listening server, so the test stops here.
    QVERIFY(mServer->IsListening());
    mWindow = winMain::Instance();
    QVERIFY(mWindow);
    // Pointing the client at the local server keeps every request inside the test; the key is set
    // directly on the client.
    mWindow->Groq()->BaseURL = mServer->URL();
    mWindow->Groq()->APIKey = kKey;
    // The blanks around the title are there to show that the prompt line carries it trimmed, as
    // "Title: Night Drive".
    mWindow->txtTitle()->SetText(QStringLiteral("  Night Drive "));
    mStatusAtRequest.clear();
    // The status is captured when the request arrives, which shows what the window displayed just
    // before sending each attempt.
    connect(mServer.get(), &HttpTestServer::RequestReceived, this,
            [this] { mStatusAtRequest << mWindow->lblStatus()->Text(); });
}

void TestAIWindow::cleanup() {
    // The window is deleted first, while the server and the recording services it was set up
    // against still exist.
    delete mWindow.data();
    mServer.reset();
    mServices.reset();
}

// Clicking the button, rather than calling a method, runs the same checks a user's press would.
void TestAIWindow::Press() { mWindow->btnGenerateAI()->click(); }

bool TestAIWindow::WaitIdle(int timeoutMs) {
    // qWaitFor keeps the event loop running until both flags are false, or returns false when the
    // time runs out, which QVERIFY then reports.
    return QTest::qWaitFor([this] { return !mWindow->mIsBusy && !mWindow->mAwaitingAI; },
                           timeoutMs);
}

void TestAIWindow::ValidAnswerOnTheFirstTry() {
    mServer->Enqueue(200, Completion(kValid));
    Press();
    // No event has run since the click, so the reply cannot have arrived yet: the status, the
    // awaiting flag and both disabled buttons show the state while the request is out.
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Requesting AI inspiration..."));
    QVERIFY(mWindow->mAwaitingAI);
    QVERIFY(!mWindow->btnGenerateAI()->Enabled());
    QVERIFY(!mWindow->btnGenerateQuick()->Enabled());

    QVERIFY(WaitIdle());
    QCOMPARE(mWindow->lblStatus()->Text(), kReady);
    QVERIFY(mWindow->btnGenerateAI()->Enabled());
    QVERIFY(mWindow->btnGenerateQuick()->Enabled());
    // The TikTok pane holds the hook, a blank line and the hashtags joined by blanks; the YouTube
    // pane uses the same hook with its tags joined by commas.
    QCOMPARE(mWindow->txtTikTokHashtags()->Text(),
             kHook + "\n\n" + Numbered("#night", 16).join(' '));
    QCOMPARE(mWindow->txtYouTubeRuda()->Text(),
             kHook + "\n\n" + Numbered("night drive ", 20).join(", "));
    QVERIFY(mServices->Messages.isEmpty());

    QCOMPARE(mServer->RequestCount(), 1);
    const RecordedRequest request = mServer->LastRequest();
    QCOMPARE(request.Method, QByteArray("POST"));
    QCOMPARE(request.Path, QByteArray("/openai/v1/chat/completions"));
    QCOMPARE(request.Header("Authorization"), "Bearer " + kKey.toUtf8());
    const JSONItem body = JSONItem::Parse(QString::fromUtf8(request.Body));
    // The key names are compared as an ordered list, so the body's fields must appear in exactly
    // this order.
    QCOMPARE(body.Names(),
             QStringList({"messages", "model", "temperature", "max_tokens", "top_p", "stop"}));
    QCOMPARE(body.Value("model").toString(), QStringLiteral("openai/gpt-oss-120b"));
    QCOMPARE(body.Value("temperature").toDouble(), 0.7);
    QCOMPARE(body.Value("max_tokens").toLongLong(), 1024);
    const JSONItem system = body.Value("messages").value<JSONItem>().ValueAt(0).value<JSONItem>();
    QCOMPARE(system.Value("content").toString(),
             QStringLiteral("You create viral social metadata for musicians and creators."));

    // Line by line: the form's values, the two style hints, then the fixed rules.
    QCOMPARE(PromptLines(request), kTitleOnlyLines + kFixedRules);
    // Pinning the sizes of the two raw-string rules makes a changed quote or brace inside them
    // fail here as well as in the line comparison above.
    QCOMPARE(kFixedRules.first().size(), 112);
    QCOMPARE(kFixedRules.at(3).size(), 52);
}

void TestAIWindow::RefusedAnswerIsRetriedWithTheBrokenRule() {
    mServer->Enqueue(200, Completion(kInvalid));
    mServer->Enqueue(200, Completion(kValid));
    Press();
    QVERIFY(WaitIdle());
    QCOMPARE(mWindow->lblStatus()->Text(), kReady);
    QCOMPARE(mServer->RequestCount(), 2);
    // The first request is sent under the opening status and the retry under the counter "(1/3)".
    QCOMPARE(mStatusAtRequest,
             QStringList({"Requesting AI inspiration...", "Retrying AI validation (1/3)..."}));
    const QStringList feedback = {"The previous response failed validation: " + kCountSentence,
                                  "Regenerate from scratch and satisfy every format rule exactly."};
    // In a retry prompt, the two feedback lines sit between the form's lines and the fixed rules.
    QCOMPARE(PromptLines(mServer->Requests().at(1)), kTitleOnlyLines + feedback + kFixedRules);
    QCOMPARE(mWindow->mAIRetryCount, 1);
}

void TestAIWindow::Chains_data() {
    QTest::addColumn<QList<QByteArray>>("replies");
    // Every queued reply is served with this same HTTP status code.
    QTest::addColumn<int>("statusCode");  // of every reply
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("feedback");  // of the last request, when there are several

    const QByteArray invalid = Completion(kInvalid);
    const QByteArray empty = Completion(QStringLiteral("  \n "));
    const QByteArray valid = Completion(kValid);
    // One first try plus three retries makes four requests, and the give-up message counts all
    // four.
    QTest::newRow("four invalid answers")
        << QList<QByteArray>{invalid, invalid, invalid, invalid} << 200
        << "AI output invalid after retries"
        << QStringList{"AI could not generate a valid hook/tag layout after 4 attempts."}
        << kCountSentence;
    // Blank content is treated as empty: the chain gives up with an incomplete status and no
    // message box.
    QTest::newRow("four empty replies")
        << QList<QByteArray>{empty, empty, empty, empty} << 200 << "AI response incomplete"
        << QStringList() << "The response content was empty.";
    // Null content, a blank string and an empty array all count as empty replies; the fourth,
    // valid reply ends the chain normally.
    QTest::newRow("null content thrice, then valid")
        << QList<QByteArray>{Completion(Value()), empty,
                             Completion(QVariant::fromValue(JSONItem::NewArray())), valid}
        << 200 << kReady << QStringList() << "The response content was empty.";
    // The second argument here is the reasoning text, used because the content is blank.
    QTest::newRow("reasoning used when content is blank")
        << QList<QByteArray>{Completion(Value(QStringLiteral(" ")), kValid)} << 200 << kReady
        << QStringList() << "";
    JSONItem parts = JSONItem::NewArray();
    // Splitting the answer after 30 characters into two text parts checks that the parts are
    // joined back into one answer.
    for (const QString& piece : {kValid.left(30), kValid.mid(30)}) {
        JSONItem part = JSONItem::NewObject();
        part.SetValue(QStringLiteral("type"), QStringLiteral("text"));
        part.SetValue(QStringLiteral("text"), piece);
        parts.Add(QVariant::fromValue(part));
    }
    QTest::newRow("content as parts") << QList<QByteArray>{Completion(QVariant::fromValue(parts))}
                                      << 200 << kReady << QStringList() << "";
    // The answer is wrapped in a code fence with prose before and after it, and must still be
    // found.
    QTest::newRow("prose around the answer")
        << QList<QByteArray>{Completion("Here you go:\n```json\n" + kValid + "\n```\nEnjoy!")}
        << 200 << kReady << QStringList() << "";
    // HTTP errors and a 200 body that is not JSON end at once with the status code in the status
    // line and no retry.
    QTest::newRow("401") << QList<QByteArray>{R"({"error":{"message":"Invalid API Key"}})"} << 401
                         << "Groq error 401" << QStringList() << "";
    QTest::newRow("500") << QList<QByteArray>{"oops"} << 500 << "Groq error 500" << QStringList()
                         << "";
    QTest::newRow("200 that is not JSON")
        << QList<QByteArray>{"<html>busy</html>"} << 200 << "Groq error 200" << QStringList() << "";
    // A well-formed reply of the wrong kind counts as incomplete.
    QTest::newRow("model list instead of a completion")
        << QList<QByteArray>{R"({"object":"list","data":[]})"} << 200 << "AI response incomplete"
        << QStringList() << "";
}

void TestAIWindow::Chains() {
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, statusCode);
    QFETCH(QString, status);
    QFETCH(QStringList, messages);
    QFETCH(QString, feedback);
    for (const QByteArray& reply : replies) mServer->Enqueue(statusCode, reply);
    Press();
    QVERIFY(WaitIdle());
    QCOMPARE(mWindow->lblStatus()->Text(), status);
    QCOMPARE(mServices->Messages, messages);
    QCOMPARE(mServer->RequestCount(), replies.size());
    QVERIFY(mWindow->btnGenerateAI()->Enabled());
    // For four replies the expected log is the opening status, then "(1/3)", "(2/3)" and "(3/3)".
    QStringList expectedStatuses{"Requesting AI inspiration..."};
    for (int i = 1; i < replies.size(); ++i)
        expectedStatuses << QStringLiteral("Retrying AI validation (%1/3)...").arg(i);
    QCOMPARE(mStatusAtRequest, expectedStatuses);
    // Feedback exists only when at least one retry went out, and only the last request's prompt is
    // checked.
    if (replies.size() > 1) {
        QVERIFY(PromptLines(mServer->LastRequest())
                    .contains("The previous response failed validation: " + feedback));
    }
    // No request is left behind: nothing arrives later.
    QTest::qWait(50);
    QCOMPARE(mServer->RequestCount(), replies.size());
}

void TestAIWindow::NoHttpReplyEndsTheRequest_data() {
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("reason");  // empty: any
    // The reason for a refused connection comes from the network layer and is not fixed, so any
    // non-empty reason passes.
    QTest::newRow("refused connection") << true << "";
    QTest::newRow("time-out") << false << "The server did not answer within 1 second.";
}

void TestAIWindow::NoHttpReplyEndsTheRequest() {
    QFETCH(bool, refused);
    QFETCH(QString, reason);
    if (refused) {
        // A port nobody listens on makes the connection fail at once.
        mWindow->Groq()->BaseURL =
            QStringLiteral("http://127.0.0.1:%1").arg(HttpTestServer::UnusedPort());
    } else {
        // The server takes the request and never answers, so only the one-second client timeout
        // ends it; WaitIdle below is given 15 seconds.
        mServer->EnqueueNeverAnswer();
        mWindow->Groq()->TimeoutSeconds = 1;
    }
    Press();
    // Right after the press the request is in flight, so the window is busy.
    QVERIFY(mWindow->mIsBusy);
    QVERIFY(WaitIdle(15000));
    const QString status = mWindow->lblStatus()->Text();
    QVERIFY2(status.startsWith(kUnreachable), qPrintable(status));
    QVERIFY(status.size() > kUnreachable.size());
    if (!reason.isEmpty()) QCOMPARE(status, kUnreachable + reason);
    QVERIFY(!status.contains(kKey));
    QVERIFY(mWindow->btnGenerateAI()->Enabled());
    QVERIFY(mServices->Messages.isEmpty());
}

void TestAIWindow::RefusedAddressEndsAtOnce() {
    // The key never travels in plain text to another computer: the send is refused at once.
    mWindow->Groq()->BaseURL = QStringLiteral("http://example.com");
    // An empty feedback string asks for a first attempt; the call returns false and leaves both
    // flags clear, so the window is idle straight away.
    QVERIFY(!mWindow->SendAIRequest(QString()));
    QVERIFY(!mWindow->mAwaitingAI);
    QVERIFY(!mWindow->mIsBusy);
    QVERIFY(mWindow->lblStatus()->Text().startsWith(kUnreachable + "Refused to send"));
    QVERIFY(mWindow->btnGenerateAI()->Enabled());
}

void TestAIWindow::NoKeySendsNothing() {
    mWindow->Groq()->APIKey = QStringLiteral("  ");
    // The cached key is cleared as well, so the window has no other key to fall back on.
    mWindow->mCachedGroqKey.clear();
    // A count of 2 that survives the press shows the key check runs before a new generation resets
    // the counter; compare NewGenerationStartsAtZero, where a sent request resets it to 0.
    mWindow->mAIRetryCount = 2;
    Press();
    QCOMPARE(mServices->Messages, QStringList{kNoKey});
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Ready for input"));
    QVERIFY(!mWindow->mIsBusy);
    QVERIFY(!mWindow->mAwaitingAI);
    QCOMPARE(mWindow->mAIRetryCount, 2);
    // The short wait gives any stray request time to reach the server before the count is read.
    QTest::qWait(50);
    QCOMPARE(mServer->RequestCount(), 0);
}

void TestAIWindow::EmptyFormSendsNothing() {
    // The placeholders are emptied by the button, and genres alone are not enough to work from.
    mWindow->txtTitle()->SetText(QStringLiteral("   "));
    mWindow->txtGenres()->SetText(QStringLiteral("synthwave"));
    mWindow->txtTitle()->setFocus();
    Press();
    QCOMPARE(mServices->Messages, QStringList{kNoInput});
    // After the refusal, focus moves to the description field.
    QCOMPARE(mWindow->focusWidget(), static_cast<QWidget*>(mWindow->txtDescription()));
    QCOMPARE(mWindow->txtDescription()->Text(), QString());
    QCOMPARE(mWindow->txtKeywords()->Text(), QString());
    QVERIFY(!mWindow->mIsBusy);
    QTest::qWait(50);
    QCOMPARE(mServer->RequestCount(), 0);
}

void TestAIWindow::RetryRefusedWhenTheFormWasEmptied() {
    // The user empties the form while the first request is out; its empty reply cannot be
    // retried, so the window says so and goes idle.
    mServer->Enqueue(200, Completion(QString()));
    Press();
    // The request was built during the click, so it still carries the title; only the retry meets
    // the emptied form.
    mWindow->txtTitle()->SetText(QString());
    QVERIFY(WaitIdle());
    QCOMPARE(mServices->Messages, QStringList{kNoInput});
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("AI response incomplete"));
    QCOMPARE(mServer->RequestCount(), 1);
}

void TestAIWindow::EmptyReplyWhoseResendFailsSaysWhy() {
    // The retry after an empty reply cannot be sent (the address turned into a plain remote
    // one meanwhile): the reason stays on the status line.
    mServer->Enqueue(200, Completion(QString()));
    Press();
    // The first request has already gone out during the click; only the retry sees the new
    // address.
    mWindow->Groq()->BaseURL = QStringLiteral("http://example.com");
    QVERIFY(WaitIdle());
    const QString status = mWindow->lblStatus()->Text();
    QVERIFY2(status.startsWith(kUnreachable + "Refused to send"), qPrintable(status));
    QVERIFY(!status.contains(kKey));
    QCOMPARE(mServer->RequestCount(), 1);
    QVERIFY(mWindow->btnGenerateAI()->Enabled());
    QVERIFY(mServices->Messages.isEmpty());
}

void TestAIWindow::NewGenerationStartsAtZero() {
    mServer->Enqueue(200, Completion(kInvalid));
    // The refused first answer causes one retry, which receives a 401, so the generation stops
    // with the counter at 1.
    mServer->Enqueue(401, "{}");
    Press();
    QVERIFY(WaitIdle());
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Groq error 401"));
    QCOMPARE(mWindow->mAIRetryCount, 1);
    mServer->Enqueue(200, Completion(kValid));
    Press();
    // The second press resets the counter to 0 before its request is sent, so the earlier retry
    // does not count against the new generation.
    QCOMPARE(mWindow->mAIRetryCount, 0);
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Requesting AI inspiration..."));
    QVERIFY(WaitIdle());
    QCOMPARE(mWindow->lblStatus()->Text(), kReady);
}

void TestAIWindow::PromptFollowsTheForm() {
    mWindow->txtDescription()->SetText(QStringLiteral("  line one\n\nline two \n"));
    // A value made only of white space is trimmed to nothing and leaves its label followed by an
    // empty value.
    mWindow->txtMood()->SetText(QStringLiteral("\t "));
    // With hooks on and community off, both style hints differ from the title-only lines.
    mWindow->chkIncludeHooks()->SetValue(true);
    mWindow->chkBoostCommunity()->SetValue(false);
    // Feedback that is blank after trimming adds no feedback lines.
    const QStringList first = mWindow->BuildAIPrompt(QStringLiteral(" \n ")).split('\n');
    // 11 form and hint lines plus 8 fixed rules make 19 lines, and the trimmed description "line
    // one\n\nline two" adds 2 more.
    QCOMPARE(first.size(), 19 + 2);  // the description's own line breaks stay
    QCOMPARE(first.mid(4, 5),
             QStringList({"Description: line one", "", "line two",
                          "Keywords: " + mWindow->txtKeywords()->Text().trimmed(), "Mood: "}));
    // Indexes 11 and 12 are the two hints, moved down by the description's 2 extra lines.
    QCOMPARE(first.at(11),
             QStringLiteral("Make sure 2-3 hashtags feel like strong hooks or POV lines."));
    QCOMPARE(first.at(12),
             QStringLiteral("Keep community/trend tags minimal unless they elevate the concept."));
    // The feedback is trimmed and framed by line breaks as two lines inside the prompt.
    const QString retry =
        mWindow->BuildAIPrompt(QStringLiteral("  The response content was empty. "));
    QVERIFY(
        retry.contains("\nThe previous response failed validation: The response content was "
                       "empty.\nRegenerate from scratch and satisfy every format rule exactly.\n"));
    QVERIFY(!retry.startsWith('\n') && !retry.endsWith('\n'));
}

void TestAIWindow::UnusableAnswerGoesIntoBothPanes() {
    // A count of 3 with the awaiting flag set stands for the last retry being out, so a failed
    // answer ends the generation without another request.
    mWindow->mAIRetryCount = 3;
    mWindow->mAwaitingAI = true;
    mWindow->SetBusyState(true, QStringLiteral("Retrying AI validation (3/3)..."));
    // Text that is not a valid answer is trimmed and put into both panes; the message counts 3 + 1
    // = 4 attempts.
    QVERIFY(!mWindow->ProcessAIContent(QStringLiteral("\n  Sorry, no TikTok tags today. \n")));
    QCOMPARE(mWindow->txtTikTokHashtags()->Text(), QStringLiteral("Sorry, no TikTok tags today."));
    QCOMPARE(mWindow->txtYouTubeRuda()->Text(), QStringLiteral("Sorry, no TikTok tags today."));
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("AI output invalid after retries"));
    QCOMPARE(mServices->Messages,
             QStringList{"AI could not generate a valid hook/tag layout after 4 attempts."});
    QVERIFY(!mWindow->mAwaitingAI);
    QVERIFY(mWindow->btnGenerateAI()->Enabled());
    QCOMPARE(mServer->RequestCount(), 0);
}

void TestAIWindow::BlankHookTakesTheDescription() {
    mWindow->txtDescription()->SetText(QStringLiteral(" first\r\n\r\nsecond \n"));
    // A blank hook is replaced by the description with each CR LF turned into one blank and then
    // trimmed, giving "first  second"; the blank hashtag entry is left out.
    mWindow->ApplyAIResult(QStringLiteral("  "), {"#a", " ", "#b"}, {"x", "y"});
    QCOMPARE(mWindow->txtTikTokHashtags()->Text(), QStringLiteral("first  second\n\n#a #b"));
    QCOMPARE(mWindow->txtYouTubeRuda()->Text(), QStringLiteral("first  second\n\nx, y"));
    mWindow->ApplyAIResult(QStringLiteral(" Own hook "), {}, {"x"});
    // Even with no hashtags, the pane keeps the trimmed hook and the blank line after it.
    QCOMPARE(mWindow->txtTikTokHashtags()->Text(), QStringLiteral("Own hook\n\n"));
}

void TestAIWindow::UnsentRetryStillCountsAsAnAttempt() {
    // The first answer is refused and the user has emptied the form meanwhile: the retry is
    // counted, refused by the form check, and the give-up message counts it.
    mWindow->mAIRetryCount = 0;
    mWindow->mAwaitingAI = true;
    mWindow->SetBusyState(true, QStringLiteral("Requesting AI inspiration..."));
    mWindow->txtTitle()->SetText(QString());
    mWindow->txtDescription()->SetText(QString());
    mWindow->txtKeywords()->SetText(QString());
    // The refused answer raises the counter from 0 to 1, the retry fails the form check and shows
    // the no-input message, and the give-up message counts 1 + 1 = 2 attempts.
    QVERIFY(!mWindow->ProcessAIContent(kInvalid));
    QCOMPARE(
        mServices->Messages,
        QStringList({kNoInput, "AI could not generate a valid hook/tag layout after 2 attempts."}));
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("AI output invalid after retries"));
    QVERIFY(!mWindow->mIsBusy);
}

void TestAIWindow::ReplyTextComesFromTheLatestAssistantMessage_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("history");  // JSON text of the client's history
    QTest::addColumn<QString>("picked");   // the reply text the panes receive; empty: none

    // Every history starts with the system and user messages; the lambda appends the rest of the
    // messages inside the same JSON array.
    const QString head = QStringLiteral(
        R"({"role":"system","content":"You create..."},{"role":"user","content":"Title: x"})");
    const auto history = [&head](const QString& rest) {
        return "[" + head + (rest.isEmpty() ? QString() : "," + rest) + "]";
    };
    const QString kind = QStringLiteral("chat.completion");
    QTest::newRow("only system and user") << kind << history("") << "";
    // The assistant message furthest down the history is taken, even if an older one exists.
    QTest::newRow("latest of two assistant messages")
        << kind
        << history(R"({"role":"assistant","content":"Older reply"},)"
                   R"({"role":"user","content":"again"},)"
                   R"({"role":"assistant","content":"Newer reply"})")
        << "Newer reply";
    QTest::newRow("assistant before a later user message")
        << kind
        << history(R"({"role":"assistant","content":"Only reply"},)"
                   R"({"role":"user","content":"later"})")
        << "Only reply";
    QTest::newRow("role in capitals")
        << kind << history(R"({"role":"ASSISTANT","content":"Loud reply"})") << "Loud reply";
    // A message with no role is skipped, so the earlier assistant message is taken.
    QTest::newRow("message without role is passed over")
        << kind << history(R"({"role":"assistant","content":"Older reply"},{"content":"No role"})")
        << "Older reply";
    // Content that is blank after trimming gives way to the reasoning, which is trimmed too.
    QTest::newRow("blank content, reasoning used")
        << kind << history(R"({"role":"assistant","content":" \n","reasoning":" Thought "})")
        << "Thought";
    QTest::newRow("content wins over reasoning")
        << kind << history(R"({"role":"assistant","content":"Spoken","reasoning":"Thought"})")
        << "Spoken";
    // The role and the reply kind are matched ignoring case, but the reasoning key must be spelled
    // exactly.
    QTest::newRow("reasoning named in other case is not read")
        << kind << history(R"({"role":"assistant","content":null,"Reasoning":"Thought"})") << "";
    QTest::newRow("null content, null reasoning")
        << kind << history(R"({"role":"assistant","content":null,"reasoning":null})") << "";
    QTest::newRow("kind in other case")
        << "Chat.Completion" << history(R"({"role":"assistant","content":"Reply"})") << "Reply";
}

void TestAIWindow::ReplyTextComesFromTheLatestAssistantMessage() {
    QFETCH(QString, kind);
    QFETCH(QString, history);
    QFETCH(QString, picked);
    // The last retry is out: whatever the reply holds ends the generation here, and the panes
    // show which text was taken.
    mWindow->mAIRetryCount = 3;
    mWindow->mAwaitingAI = true;
    mWindow->SetBusyState(true, QStringLiteral("Retrying AI validation (3/3)..."));
    mWindow->txtTikTokHashtags()->SetText(QStringLiteral("untouched"));

    // Calling the handler directly with a parsed history skips the network, which is why the
    // server sees no request.
    mWindow->Groq_ResponseReceived(*mWindow->Groq(), kind, JSONItem::Parse(history));

    QVERIFY(!mWindow->mAwaitingAI);
    QVERIFY(!mWindow->mIsBusy);
    // When no text is picked, the panes stay untouched and the generation ends as incomplete
    // without a message; picked text is not a valid answer, so it ends up in the panes under the
    // give-up status.
    if (picked.isEmpty()) {
        QCOMPARE(mWindow->txtTikTokHashtags()->Text(), QStringLiteral("untouched"));
        QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("AI response incomplete"));
        QVERIFY(mServices->Messages.isEmpty());
    } else {
        QCOMPARE(mWindow->txtTikTokHashtags()->Text(), picked);
        QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("AI output invalid after retries"));
        QCOMPARE(mServices->Messages,
                 QStringList{"AI could not generate a valid hook/tag layout after 4 attempts."});
    }
    QCOMPARE(mServer->RequestCount(), 0);
}

void TestAIWindow::OtherReplyKinds() {
    // Outside a generation a model list only says so; the busy state is not the handler's.
    mWindow->mAwaitingAI = false;
    mWindow->SetBusyState(true, QStringLiteral("Working on something else"));
    // A one-entry model list is enough for the handler to report models as ready.
    const JSONItem models = JSONItem::Parse(QStringLiteral(R"([{"id":"m"}])"));
    mWindow->Groq_ResponseReceived(*mWindow->Groq(), QStringLiteral("Available.Models"), models);
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("AI models ready"));
    // The window stays busy and the button stays disabled, since this handler leaves the busy
    // state alone outside a generation.
    QVERIFY(mWindow->mIsBusy);
    QVERIFY(!mWindow->btnGenerateAI()->Enabled());

    // Any other kind changes nothing at all.
    mWindow->mAwaitingAI = true;
    mWindow->SetBusyState(true, QStringLiteral("Requesting AI inspiration..."));
    const JSONItem history =
        JSONItem::Parse(QStringLiteral(R"([{"role":"assistant","content":"x"}])"));
    // A chunk reply is neither a completion nor a model list, so status, flags and retry count all
    // stay as they were set above.
    mWindow->Groq_ResponseReceived(*mWindow->Groq(), QStringLiteral("chat.completion.chunk"),
                                   history);
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Requesting AI inspiration..."));
    QVERIFY(mWindow->mIsBusy);
    QVERIFY(mWindow->mAwaitingAI);
    QCOMPARE(mWindow->mAIRetryCount, 0);
    QCOMPARE(mServer->RequestCount(), 0);
}

// Unlike the word-token test, this one needs an application object for the window's widgets and
// the network event loop.
QTEST_MAIN(TestAIWindow)
#include "test_ai_window.moc"
