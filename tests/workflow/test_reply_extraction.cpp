/*
 * Tests three steps of reading a model's reply, each on its own input. ExtractAssistantContent
 * flattens a parsed JSON content value into plain text. ExtractJSONPayload picks, out of free
 * text, the first balanced brace span that mentions tiktok or youtube. AnswerReading::Read parses
 * such a span into a trimmed hook and TikTok and YouTube lists with blanks and case duplicates
 * removed. The payload tests show how strings, escapes and nesting are followed while braces are
 * balanced, and the answer tests show where a wrongly typed member stops the reading.
 */
#include <QtTest>

#include "ai/workflow/answer_reading.h"
#include "main_window/win_main.h"

namespace {

// The value of one JSON text as the reader gives it (a plain value or a JSONItem).
Value JSONValue(const QString& json) {
    // Wrapping the text as the member "v" lets bare scalars, arrays and objects all go through the
    // same parse.
    return JSONItem::Parse(QStringLiteral("{\"v\":") + json + QStringLiteral("}"))
        .Value(QStringLiteral("v"));
}

}  // namespace

class TestReplyExtraction : public QObject {
    Q_OBJECT

  private slots:
    void ContentText_data();
    void ContentText();
    void ContentTextOfDeepNesting();
    void Payload_data();
    void Payload();
    void PayloadPassesOverManyRejectedObjects();
    void AnswerObject_data();
    void AnswerObject();
};

void TestReplyExtraction::ContentText_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected");
    // null gives empty text, while strings come back whole, without trimming.
    QTest::newRow("null") << "null"
                          << "";
    QTest::newRow("empty array") << "[]"
                                 << "";
    QTest::newRow("string kept whole") << R"("  two\nlines  ")"
                                       << "  two\nlines  ";
    QTest::newRow("integer") << "42"
                             << "42";
    QTest::newRow("boolean") << "true"
                             << "true";
    // Array elements are joined with nothing between them, and a part object gives its "text".
    QTest::newRow("parts with text") << R"([{"type":"text","text":"Hello"},{"text":"World"}])"
                                     << "HelloWorld";
    QTest::newRow("empty part adds nothing") << R"(["Hello","","World"])"
                                             << "HelloWorld";
    QTest::newRow("nested arrays flattened") << R"([["one","two"],"three"])"
                                             << "onetwothree";
    // In an object, "text" is looked for first, then "value", then "content".
    QTest::newRow("text before content") << R"({"content":"no","text":"yes"})"
                                         << "yes";
    // A present "text" decides the result even when empty or null, so later names are never read.
    QTest::newRow("empty text wins") << R"({"text":"","value":"no","content":"no"})"
                                     << "";
    QTest::newRow("null text wins") << R"({"text":null,"content":"no"})"
                                    << "";
    QTest::newRow("value before content") << R"({"content":"no","value":"yes"})"
                                          << "yes";
    QTest::newRow("content of parts") << R"({"content":[{"text":"a"},{"text":"b"}]})"
                                      << "ab";
    QTest::newRow("null content") << R"({"content":null})"
                                  << "";
    // Names match only in exact case; an object with none of the three names comes back as compact
    // JSON text.
    QTest::newRow("names match case") << R"({"Text":"x"})"
                                      << R"({"Text":"x"})";
    QTest::newRow("other object as JSON") << R"({"a":1,"b":[true,null]})"
                                          << R"({"a":1,"b":[true,null]})";
    QTest::newRow("empty object") << "{}"
                                  << "{}";
    QTest::newRow("text holding an object") << R"({"text":{"k":"v"}})"
                                            << R"({"k":"v"})";
    // null elements add nothing, while numbers and booleans are written as text.
    QTest::newRow("array of mixed values") << R"([1,false,null,2.5])"
                                           << "1false2.5";
}

void TestReplyExtraction::ContentText() {
    QFETCH(QString, json);
    QFETCH(QString, expected);
    QCOMPARE(winMain::ExtractAssistantContent(JSONValue(json)), expected);
}

void TestReplyExtraction::ContentTextOfDeepNesting() {
    // As deep as the reader accepts: the content must still come out, in order.
    const int depth = 500;
    const QString json = QString(depth, QLatin1Char('[')) + QStringLiteral("\"core\"") +
                         QString(depth, QLatin1Char(']'));
    QCOMPARE(winMain::ExtractAssistantContent(JSONValue(json)), QStringLiteral("core"));
    // A default JSONItem gives empty text, unlike the parsed empty object, which gives "{}".
    QCOMPARE(winMain::ExtractAssistantContent(Value()), QString());
    QCOMPARE(winMain::ExtractAssistantContent(QVariant::fromValue(JSONItem())), QString());
}

void TestReplyExtraction::Payload_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The first span from an opening brace to its matching close that holds tiktok or youtube, in
    // any case, is returned.
    const QString answer = R"({"hook":"Big night","tiktok":["#a"],"youtube":["b"]})";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no brace") << "tiktok and youtube"
                              << "";
    QTest::newRow("never closed") << R"(Here: {"tiktok":["#a"])"
                                  << "";
    QTest::newRow("bare object") << answer << answer;
    QTest::newRow("prose around") << "Sure! " + answer + " Enjoy." << answer;
    QTest::newRow("markdown fence") << "```json\n" + answer + "\n```" << answer;
    QTest::newRow("placeholder braces skipped") << "Use {title} here. " + answer << answer;
    // The brace in the prose never closes, so the search ends empty before reaching the answer.
    QTest::newRow("unclosed brace in prose hides the answer") << "Note { this " + answer << "";
    // Braces inside double-quoted strings are not counted, and a backslash in a string escapes the
    // next character.
    QTest::newRow("braces inside strings") << R"({"hook":"Drop it:}","tiktok":["#{x"]})"
                                           << R"({"hook":"Drop it:}","tiktok":["#{x"]})";
    QTest::newRow("escaped quote stays in string") << R"({"hook":"say \"}\" now","tiktok":[]})"
                                                   << R"({"hook":"say \"}\" now","tiktok":[]})";
    QTest::newRow("escaped backslash ends before quote")
        << R"({"hook":"end\\","tiktok":[]} trailing)"
        << R"({"hook":"end\\","tiktok":[]})";
    // Outside a string a backslash is plain text, so the brace after it still counts.
    QTest::newRow("backslash outside string escapes nothing") << R"(\{ "tiktok" \} rest)"
                                                              << R"({ "tiktok" \})";
    QTest::newRow("word in any case inside a value") << R"({"a":"Made for TIKTOK"})"
                                                     << R"({"a":"Made for TIKTOK"})";
    QTest::newRow("youtube alone") << R"(x {"Y":"YouTube"} y)"
                                   << R"({"Y":"YouTube"})";
    // The span is matched by text only, so it need not parse as JSON.
    QTest::newRow("need not be JSON") << "see {tiktok} ok"
                                      << "{tiktok}";
    QTest::newRow("first qualifying object") << R"({"a":1} {"tiktok":1} {"youtube":2})"
                                             << R"({"tiktok":1})";
    QTest::newRow("nested kept with wrapper") << R"({"data":{"tiktok":["#a"]}})"
                                              << R"({"data":{"tiktok":["#a"]}})";
    // A rejected span is skipped whole, so its inner object is never tried on its own.
    QTest::newRow("nested objects of rejected candidate are skipped")
        << R"({"a":{"b":1}} then {"tiktok":[]})"
        << R"({"tiktok":[]})";
    // Each CR LF, lone CR or LF becomes one blank: "{" then CR LF and two blanks gives "{" and
    // three blanks.
    QTest::newRow("pretty printed on one line") << "{\r\n  \"tiktok\": [],\r  \"youtube\": []\n}"
                                                << "{   \"tiktok\": [],   \"youtube\": [] }";
    // Only double quotes start strings, so apostrophes and brackets are ordinary text.
    QTest::newRow("apostrophe and brackets are plain") << R"({'tiktok': ['#a']})"
                                                       << R"({'tiktok': ['#a']})";
    // The quote never closes, so the braces after it are inside a string and the span never ends.
    QTest::newRow("unbalanced quote runs to the end") << R"({"tiktok": "open } })"
                                                      << "";
    QTest::newRow("non-ASCII around")
        << u8"Voilà 🎵 {\"tiktok\":[\"#été\"]} ✓" << u8"{\"tiktok\":[\"#été\"]}";
}

void TestReplyExtraction::Payload() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(winMain::ExtractJSONPayload(text), expected);
}

void TestReplyExtraction::PayloadPassesOverManyRejectedObjects() {
    // Thousands of rejected objects with nested braces and a brace inside a string, then the
    // answer: every one must be passed over whole, never entered again from inside.
    QString text;
    // Each rejected piece is 16 characters long, so 320,000 characters come before the answer.
    for (int i = 0; i < 20000; ++i) text += QStringLiteral("{\"n\":{\"m\":\"}\"}} ");
    text += QStringLiteral("{\"tiktok\":[\"#end\"]}");
    QCOMPARE(winMain::ExtractJSONPayload(text), QStringLiteral("{\"tiktok\":[\"#end\"]}"));
}

void TestReplyExtraction::AnswerObject_data() {
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("hook");
    QTest::addColumn<QStringList>("tiktok");
    QTest::addColumn<QStringList>("youtube");
    // Only the top-level names hook, tiktok and youtube are read, in any order; the hook and each
    // tag are trimmed.
    QTest::newRow("all three") << R"({"youtube":["y"],"hook":" Big night ","tiktok":["#a"]})"
                               << "Big night" << QStringList{"#a"} << QStringList{"y"};
    QTest::newRow("blank payload") << "  "
                                   << "" << QStringList() << QStringList();
    // Only strict JSON is read, so single quotes or a trailing comma give an empty answer.
    QTest::newRow("not JSON") << R"({'hook':'x','tiktok':['#a'],})"
                              << "" << QStringList() << QStringList();
    QTest::newRow("trailing comma") << R"({"hook":"x","tiktok":["#a"],})"
                                    << "" << QStringList() << QStringList();
    // Members of a nested object are not looked at.
    QTest::newRow("wrapped in an outer object") << R"({"data":{"hook":"x","tiktok":["#a"]}})"
                                                << "" << QStringList() << QStringList();
    // Blank, empty and null tags are dropped, and case duplicates keep the first spelling, so
    // "#Night" stays and "#NIGHT" goes.
    QTest::newRow("case duplicates, blanks and nulls")
        << R"({"tiktok":["#Night","#NIGHT"," #night ","",null,"  "," #b "]})"
        << "" << QStringList{"#Night", "#b"} << QStringList();
    QTest::newRow("names in other case are not read") << R"({"Hook":"x","TikTok":["#a"]})"
                                                      << "" << QStringList() << QStringList();
    // Members are read in text order: a tiktok string stops the reading, so the hook before it is
    // kept and youtube after it is lost.
    QTest::newRow("tiktok as a string ends the reading")
        << R"({"hook":"Big night","tiktok":"#a #b","youtube":["y"]})"
        << "Big night" << QStringList() << QStringList();
    // An empty object is passed over as an empty list, while an object with members stops the
    // reading.
    QTest::newRow("tiktok as an empty object") << R"({"tiktok":{},"youtube":["y"]})"
                                               << "" << QStringList() << QStringList{"y"};
    QTest::newRow("tiktok as an object with a member") << R"({"tiktok":{"a":"#a"},"youtube":["y"]})"
                                                       << "" << QStringList() << QStringList();
    QTest::newRow("tiktok null") << R"({"tiktok":null,"youtube":["y"]})"
                                 << "" << QStringList() << QStringList();
    // A nested array inside the list stops the reading after "#a", dropping "#c" and youtube.
    QTest::newRow("malformed element keeps those before")
        << R"({"tiktok":["#a",["#b"],"#c"],"youtube":["y"]})"
        << "" << QStringList{"#a"} << QStringList();
    QTest::newRow("numbers and booleans as text")
        << R"({"hook":12345678,"youtube":[7,true,1.5]})"
        << "12345678" << QStringList() << QStringList{"7", "true", "1.5"};
    QTest::newRow("hook object ends the reading") << R"({"hook":{"a":1},"tiktok":["#a"]})"
                                                  << "" << QStringList() << QStringList();
}

void TestReplyExtraction::AnswerObject() {
    QFETCH(QString, payload);
    QFETCH(QString, hook);
    QFETCH(QStringList, tiktok);
    QFETCH(QStringList, youtube);
    const AnswerReading::Answer answer = AnswerReading::Read(payload);
    QCOMPARE(answer.Hook, hook);
    QCOMPARE(answer.TikTok, tiktok);
    QCOMPARE(answer.YouTube, youtube);
}

QTEST_APPLESS_MAIN(TestReplyExtraction)
#include "test_reply_extraction.moc"
