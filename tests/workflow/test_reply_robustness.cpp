// Thousands of generated and mangled replies through the reply handling: nothing may crash,
// hang or leave the window in a state the program does not document.
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <memory>

#include "ai/client/groq_api.h"
#include "main_window/win_main.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_text_field.h"
#include "support/http_test_server.h"
#include "support/recording_services.h"

namespace {

// Expected among the recorded messages only when the handler ends with "AI output invalid after
// retries", which both tests allow only in that case and the first test ties to a retry count of
// 3.
const QString kGiveUp =
    QStringLiteral("AI could not generate a valid hook/tag layout after 4 attempts.");

// Random replies: valid answers, then the same mangled in every way a service or a broken
// proxy could manage. Seeded, so a failure can be replayed.
class ReplyGenerator {
  public:
    // The same seed yields the same sequence of replies on every run, so a failing round can be
    // replayed.
    explicit ReplyGenerator(quint32 seed) : mRandom(seed) {}

    // Returns a value from 0 to bound - 1.
    int Pick(int bound) { return int(mRandom.bounded(bound)); }
    // True for percent out of 100 draws; for example, Chance(15) is true when Pick(100) gives 0 to
    // 14.
    bool Chance(int percent) { return Pick(100) < percent; }

    QString Word() {
        // Mixes accented and CJK text, an emoji, JSON punctuation, a backslash, a newline and bare
        // spaces, so quoted values exercise escaping.
        static const QStringList words{"night", "drive", "neon",   "Bass",    "LOFI", "été", "日本",
                                       "🎵",     "x",     "tiktok", "YouTube", "a,b",  "#",   "{",
                                       "}",     "\"",    "\\",     "\n",      "  "};
        return words.at(Pick(words.size()));
    }

    // With the defaults, tiktok holds "#neon0" to "#neon15" and youtube holds "night drive 0" to
    // "night drive 19"; ValidAnswer(2, 1) would give two and one entries.
    QString ValidAnswer(int tiktokCount = 16, int youtubeCount = 20) {
        JSONItem answer = JSONItem::NewObject();
        answer.SetValue("hook", QStringLiteral("Late night drive through neon rain"));
        JSONItem tiktok = JSONItem::NewArray(), youtube = JSONItem::NewArray();
        for (int i = 0; i < tiktokCount; ++i) tiktok.Add(QStringLiteral("#neon%1").arg(i));
        for (int i = 0; i < youtubeCount; ++i) youtube.Add(QStringLiteral("night drive %1").arg(i));
        answer.SetValue("tiktok", QVariant::fromValue(tiktok));
        answer.SetValue("youtube", QVariant::fromValue(youtube));
        return answer.ToString();
    }

    // A JSON value of any kind, as text.
    QString RandomJSON(int depth = 0) {
        // Past depth 3 only the scalar kinds 0 to 4 are drawn, so recursion ends. Above that, case
        // 5 gives an array, and cases 6 and 7 both fall to the object, making objects twice as
        // likely as arrays.
        switch (depth > 3 ? Pick(5) : Pick(8)) {
            case 0:
                return QStringLiteral("null");
            case 1:
                return Chance(50) ? QStringLiteral("true") : QStringLiteral("false");
            case 2:
                // The full 32-bit draw cast to int may be negative; dividing by 7 keeps the sign.
                return QString::number(int(mRandom.generate()) / 7);
            case 3:
                // Printed with up to 12 significant digits, which may come out in exponent form.
                return QString::number(mRandom.generateDouble() * 1e6, 'g', 12);
            case 4:
                return QuotedWord();
            case 5: {
                QStringList elements;
                // Zero to four elements, so "[]" is possible.
                for (int i = Pick(5); i > 0; --i) elements << RandomJSON(depth + 1);
                return '[' + elements.join(',') + ']';
            }
            default: {
                static const QStringList names{"text",   "value",   "content", "hook",
                                               "tiktok", "youtube", "role",    "x"};
                QStringList members;
                // Zero to three members with names drawn independently, so "{}" and duplicate keys
                // both occur.
                for (int i = Pick(4); i > 0; --i)
                    members << '"' + names.at(Pick(names.size())) + "\":" + RandomJSON(depth + 1);
                return '{' + members.join(',') + '}';
            }
        }
    }

    // The same encoder that writes answers quotes the joined words. Stripping the first and last
    // characters of the one-element array leaves just the string literal; ["a,b"] becomes "a,b"
    // with its quotes.
    QString QuotedWord() {
        QString text;
        for (int i = Pick(4); i > 0; --i) text += Word();
        JSONItem holder = JSONItem::NewArray();
        holder.Add(text);
        const QString array = holder.ToString();
        return array.mid(1, array.size() - 2);
    }

    QString Nested(int depth) {
        // Nested(2) gives [["#deep"]].
        return QString(depth, '[') + QStringLiteral("\"#deep\"") + QString(depth, ']');
    }

    // Replaces the value of the first member written as "name": in the text. If that member is
    // absent, the text comes back unchanged.
    QString ReplaceMember(const QString& answer, const QString& name, const QString& value) {
        const qsizetype at = answer.indexOf('"' + name + "\":");
        if (at < 0) return answer;
        // Skips the opening quote, the name, the closing quote and the colon. For "hook" found at
        // 1, start is 1 + 4 + 3 = 8.
        const qsizetype start = at + name.size() + 3;
        qsizetype end = start;
        if (answer.at(start) == '[') {
            // Array values end at their first ']', which works because the generated entries
            // contain no brackets.
            end = answer.indexOf(']', start) + 1;
        } else {
            // A string value ends at the quote before the following comma; end points at that
            // comma, so the comma is kept.
            end = answer.indexOf("\",", start) + 1;
        }
        return answer.left(start) + value + answer.mid(end);
    }

    // The text of an answer, valid or mangled.
    QString AnswerText() {
        // Valid answers range from 8 to 27 tiktok entries and 10 to 33 youtube entries, so the
        // handler sees different list sizes.
        QString answer = ValidAnswer(8 + Pick(20), 10 + Pick(24));
        // Fourteen cases: 0 through 12 each pick one mangling, and 13 falls to default for plain
        // prose.
        switch (Pick(14)) {
            case 0:
                return answer;
            case 1:
                // Cut at a random length, which may leave the text empty.
                return answer.left(Pick(answer.size()));
            case 2:
                return ReplaceMember(answer, "hook", RandomJSON());
            case 3:
                return ReplaceMember(answer, "tiktok", RandomJSON());
            case 4:
                return ReplaceMember(answer, "youtube", RandomJSON());
            case 5: {
                for (int i = 1 + Pick(10); i > 0; --i)
                    answer.insert(Pick(answer.size() + 1), QChar(char16_t(Pick(32))));
                return answer;
            }
            case 6: {
                // Lone surrogates and other code units no encoder would write.
                for (int i = 1 + Pick(6); i > 0; --i)
                    answer.insert(Pick(answer.size() + 1), QChar(char16_t(0xD800 + Pick(0x800))));
                return answer;
            }
            case 7: {
                // Puts the answer inside a code fence, next to stray or unclosed braces, inside
                // another object, after a second object, between escaped braces or in single
                // quotes.
                static const QStringList wrappers{"Here you go:\n```json\n%1\n```",
                                                  "{draft} %1 {unfinished",
                                                  "Note { %1",
                                                  "%1 and also {\"tiktok\":[]}",
                                                  "{\"data\":%1}",
                                                  "\\{ %1 \\}",
                                                  "'%1'"};
                return wrappers.at(Pick(wrappers.size())).arg(answer);
            }
            case 8:
                // Replaces the tiktok list with 1 to 700 levels of array nesting.
                return ReplaceMember(answer, "tiktok", Nested(1 + Pick(700)));
            case 9: {
                const bool tiktok = Chance(50);
                // One list gets 500 to 1499 entries, and the other keeps its normal size.
                return tiktok ? ValidAnswer(500 + Pick(1000), 20)
                              : ValidAnswer(16, 500 + Pick(1000));
            }
            case 10: {
                // Random bytes from 1 to 300. fromUtf8 turns invalid sequences into replacement
                // characters. Half the time these bytes replace the answer; otherwise they are
                // spliced into it, and insert returns the modified answer.
                QByteArray bytes(1 + Pick(300), '\0');
                for (char& byte : bytes) byte = char(mRandom.bounded(256));
                return Chance(50)
                           ? QString::fromUtf8(bytes)
                           : answer.insert(Pick(answer.size() + 1), QString::fromUtf8(bytes));
            }
            case 11: {
                static const QStringList escapes{"\\u0000", "\\ud800", "\\\"", "\\\\",
                                                 "\\n",     "\\uZZZZ", "\\"};
                for (int i = 1 + Pick(5); i > 0; --i) {
                    // When no quote follows the random position, indexOf gives -1, so at becomes 0
                    // and the insert is skipped.
                    const qsizetype at = answer.indexOf('"', Pick(answer.size())) + 1;
                    if (at > 0) answer.insert(at, escapes.at(Pick(escapes.size())));
                }
                return answer;
            }
            case 12: {
                // Each step deletes one character or inserts one JSON punctuation character at a
                // random position.
                static const QString noise = QStringLiteral("{}[]\",:\\");
                for (int i = 1 + Pick(8); i > 0; --i) {
                    const qsizetype at = Pick(answer.size());
                    if (Chance(50)) {
                        answer.remove(at, 1);
                    } else {
                        answer.insert(at, noise.at(Pick(noise.size())));
                    }
                }
                return answer;
            }
            default: {
                // Replies with no usable JSON: empty, whitespace only, a refusal, or tags written
                // as plain text.
                static const QStringList prose{"",
                                               "   ",
                                               "\n\t\n",
                                               "Sorry, I can't help.",
                                               "TikTok: #a #b\nYouTube: a, b",
                                               "Big night out\n\n#a #b #c"};
                return prose.at(Pick(prose.size()));
            }
        }
    }

    // The "content" of an assistant message.
    Value Content() {
        const QString text = AnswerText();
        // 0 to 69 gives plain text (70%), 70 to 79 gives a two-part array (10%), 80 to 84 gives
        // null (5%), 85 to 89 gives a number or a bool (5%), and the rest gives any JSON value
        // (10%).
        const int form = Pick(100);
        if (form < 70) return text;
        if (form < 80) {
            JSONItem parts = JSONItem::NewArray();
            // The cut runs from 0 to the full length, so either part may be empty.
            const qsizetype cut = Pick(text.size() + 1);
            for (const QString& piece : {text.left(cut), text.mid(cut)}) {
                JSONItem part = JSONItem::NewObject();
                part.SetValue("type", QStringLiteral("text"));
                // One part in five stores its text under "value" instead of "text".
                part.SetValue(Chance(80) ? "text" : "value", piece);
                parts.Add(QVariant::fromValue(part));
            }
            return QVariant::fromValue(parts);
        }
        if (form < 85) return Value();
        if (form < 90) return Chance(50) ? Value(qint64(Pick(1000))) : Value(Chance(50));
        // Wraps the random JSON in an array and takes element 0, turning the text into a Value of
        // whatever kind it holds.
        return JSONItem::Parse("[" + RandomJSON() + "]").ValueAt(0);
    }

    JSONItem Message(const QString& role, const Value& content) {
        JSONItem message = JSONItem::NewObject();
        message.SetValue("role", role);
        message.SetValue("content", content);
        return message;
    }

    // A history as the client hands it over, now and then odder than it ever would.
    JSONItem History() {
        // Starts with the system and user messages that every history carries.
        JSONItem history = JSONItem::NewArray();
        history.Add(QVariant::fromValue(Message("system", QStringLiteral("You create..."))));
        history.Add(QVariant::fromValue(Message("user", QStringLiteral("Title: x"))));
        const int shape = Pick(100);
        if (shape < 5) return history;  // no assistant message
        // Shapes 5 to 7 add a non-object entry, and they also pass the next test. So shapes 5 to
        // 11 put an earlier valid assistant message before the reply under test.
        if (shape < 8) history.Add(QStringLiteral("not a message"));
        if (shape < 12) history.Add(QVariant::fromValue(Message("assistant", ValidAnswer())));
        // One reply in ten has the role in upper case.
        JSONItem reply = Message(Chance(90) ? "assistant" : "ASSISTANT", Content());
        // 15% of replies carry a "reasoning" member, holding either answer text or any JSON value.
        if (Chance(15)) {
            reply.SetValue("reasoning", Chance(60)
                                            ? Value(AnswerText())
                                            : JSONItem::Parse("[" + RandomJSON() + "]").ValueAt(0));
        }
        // Removing the role leaves a message with only content.
        if (Chance(3)) reply.Remove("role");
        history.Add(QVariant::fromValue(reply));
        // A user message may follow, so the reply is not always the last entry.
        if (Chance(3)) history.Add(QVariant::fromValue(Message("user", QStringLiteral("later"))));
        return history;
    }

    // A whole HTTP reply body, sometimes broken at the byte level.
    QByteArray Body() {
        // Builds a chat completion body with one choice whose message holds generated content.
        JSONItem choice = JSONItem::NewObject();
        choice.SetValue("index", 0);
        JSONItem message = Message("assistant", Content());
        choice.SetValue("message", QVariant::fromValue(message));
        choice.SetValue("finish_reason", QStringLiteral("stop"));
        JSONItem choices = JSONItem::NewArray();
        choices.Add(QVariant::fromValue(choice));
        JSONItem body = JSONItem::NewObject();
        body.SetValue("object", QStringLiteral("chat.completion"));
        body.SetValue("choices", QVariant::fromValue(choices));
        QByteArray bytes = body.ToString().toUtf8();
        // Three bodies in four are sent intact.
        if (Chance(75)) return bytes;
        switch (Pick(6)) {
            case 0:
                // Truncated bytes, possibly empty.
                return bytes.left(Pick(bytes.size()));
            case 1: {
                for (int i = 1 + Pick(20); i > 0; --i)
                    bytes.insert(Pick(bytes.size() + 1), char(0x80 + Pick(0x80)));
                return bytes;
            }
            case 2:
                // The choices value becomes random JSON, and the real array moves to "x". For
                // example, "choices":[...] becomes "choices":null,"x":[...].
                return bytes.replace("\"choices\":[",
                                     "\"choices\":" + RandomJSON().toUtf8() + ",\"x\":[");
            case 3:
                // Same move for the message object.
                return bytes.replace("\"message\":{",
                                     "\"message\":" + RandomJSON().toUtf8() + ",\"x\":{");
            case 4:
                // An object type other than "chat.completion".
                return bytes.replace("chat.completion",
                                     Chance(50) ? "list" : "chat.completion.chunk");
            default:
                // The content key is renamed, so the message has no content.
                return bytes.replace("\"content\"", "\"kontent\"");
        }
    }

  private:
    QRandomGenerator mRandom;
};

}  // namespace

class TestReplyRobustness : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void GeneratedHistoriesThroughTheHandler();
    void MangledBodiesOverHttp();

  private:
    // Collects the messages compared against the allowed list after each round.
    std::unique_ptr<RecordingServices> mServices;
    std::unique_ptr<HttpTestServer> mServer;
    // Tracks the window, becoming null if something deletes it.
    QPointer<winMain> mWindow;
};

// Fresh services and server for each test function. The window's client points at the local server
// with a test key, and a title is set as input.
void TestReplyRobustness::init() {
    mServices = std::make_unique<RecordingServices>();
    mServer = std::make_unique<HttpTestServer>();
    mWindow = winMain::Instance();
    QVERIFY(mWindow);
    mWindow->Groq()->BaseURL = mServer->URL();
    mWindow->Groq()->APIKey = QStringLiteral("gsk_robustness_key");
    mWindow->txtTitle()->SetText(QStringLiteral("Night Drive"));
}

void TestReplyRobustness::cleanup() {
    // The window is deleted before the server and services it was set up against.
    delete mWindow.data();
    mServer.reset();
    mServices.reset();
}

void TestReplyRobustness::GeneratedHistoriesThroughTheHandler() {
    // A fixed seed keeps every round reproducible.
    ReplyGenerator generator(20260314);
    QMap<QString, int> outcomes;
    for (int round = 0; round < 2000; ++round) {
        // Simulates the attempt number of 0 to 3 that the handler sees.
        const qint64 retries = generator.Pick(4);
        mWindow->mAIRetryCount = retries;
        mWindow->mAwaitingAI = true;
        // The status text matches what the window shows for that attempt, for example "Retrying AI
        // validation (2/3)..." when retries is 2.
        mWindow->SetBusyState(
            true, retries == 0 ? QStringLiteral("Requesting AI inspiration...")
                               : QStringLiteral("Retrying AI validation (%1/3)...").arg(retries));
        mServices->Messages.clear();

        // The history goes straight to the handler, without the network.
        mWindow->Groq_ResponseReceived(*mWindow->Groq(), QStringLiteral("chat.completion"),
                                       generator.History());
        // A retry that went out is abandoned here; its reply is not part of this round.
        mWindow->Groq()->Disconnect();

        const QString status = mWindow->lblStatus()->Text();
        const QString where = QStringLiteral("round %1, status \"%2\"").arg(round).arg(status);
        // Invariants for every round: the button is enabled exactly when the window is not busy,
        // and busy exactly when a reply is awaited.
        QVERIFY2(mWindow->btnGenerateAI()->Enabled() == !mWindow->mIsBusy, qPrintable(where));
        QVERIFY2(mWindow->mIsBusy == mWindow->mAwaitingAI, qPrintable(where));
        QStringList allowedMessages;
        // Four documented ends. A retry happens only below 3: the count rises by one and the
        // status shows it, so 1 becomes 2 and "(2/3)". Ready requires fields that validate. Given
        // up happens only at 3 with one message. Incomplete happens only at 3 with none.
        if (mWindow->mAwaitingAI) {
            QVERIFY2(retries < 3, qPrintable(where));
            QCOMPARE(mWindow->mAIRetryCount, retries + 1);
            QCOMPARE(status, QStringLiteral("Retrying AI validation (%1/3)...").arg(retries + 1));
            ++outcomes[QStringLiteral("retry")];
        } else if (status.startsWith(QLatin1String("AI tags ready "))) {
            QString reason;
            QVERIFY2(mWindow->ValidateGeneratedTagFields(reason), qPrintable(where));
            ++outcomes[QStringLiteral("ready")];
        } else if (status == QLatin1String("AI output invalid after retries")) {
            QCOMPARE(retries, 3);
            allowedMessages << kGiveUp;
            ++outcomes[QStringLiteral("given up")];
        } else if (status == QLatin1String("AI response incomplete")) {
            QCOMPARE(retries, 3);
            ++outcomes[QStringLiteral("incomplete")];
        } else {
            QFAIL(qPrintable("undocumented end: " + where));
        }
        QCOMPARE(mServices->Messages, allowedMessages);
    }
    // The generator reaches every outcome, so each check above was exercised.
    QCOMPARE(outcomes.keys(), QStringList({"given up", "incomplete", "ready", "retry"}));
}

void TestReplyRobustness::MangledBodiesOverHttp() {
    ReplyGenerator generator(77);
    // Each exchange over the socket takes a while, so fewer rounds here; the handler itself
    // gets its thousands above.
    for (int round = 0; round < 20; ++round) {
        // A new server each round starts with an empty queue and a request count of zero, and the
        // client is pointed at it.
        mServer = std::make_unique<HttpTestServer>();
        mWindow->Groq()->BaseURL = mServer->URL();
        // Four bodies, one for each attempt the window can make.
        for (int i = 0; i < 4; ++i) mServer->Enqueue(200, generator.Body());
        mServices->Messages.clear();
        // Goes through the real request path, unlike the first test.
        mWindow->btnGenerateAI()->click();
        QVERIFY(
            QTest::qWaitFor([this] { return !mWindow->mAwaitingAI && !mWindow->mIsBusy; }, 10000));
        const QString status = mWindow->lblStatus()->Text();
        QStringList allowedMessages;
        if (status == QLatin1String("AI output invalid after retries")) {
            allowedMessages << kGiveUp;
        } else if (!status.startsWith(QLatin1String("AI tags ready ")) &&
                   status != QLatin1String("AI response incomplete") &&
                   status != QLatin1String("Groq error 200")) {
            QFAIL(qPrintable(
                QStringLiteral("round %1: undocumented end \"%2\"").arg(round).arg(status)));
        }
        QCOMPARE(mServices->Messages, allowedMessages);
        // At least the first request goes out, and never more than the four queued.
        QVERIFY(mServer->RequestCount() >= 1 && mServer->RequestCount() <= 4);
        QVERIFY(mWindow->btnGenerateAI()->Enabled());
    }
}

QTEST_MAIN(TestReplyRobustness)
#include "test_reply_robustness.moc"
