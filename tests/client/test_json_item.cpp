/*
 * Exercises JSONItem, a handle on a JSON object or array, by parsing text, writing it back,
 * reading and changing members and elements, and passing items through Value. Parse is the way in
 * from text and ToString the way out; the round-trip rows check both directions at once by
 * reparsing what was written. Items read out of a container are further handles on the same node,
 * so changes made through them show in the root's text. Faults surface as JSONException,
 * KeyNotFoundException or OutOfBoundsException, and each test checks the exact type.
 */
#include <QtTest>
#include <cmath>
#include <limits>

#include "platform/exceptions.h"
#include "platform/json_item.h"
#include "platform/value.h"

// Each private slot is one Qt Test function; a slot with a _data twin runs once per row the twin
// adds.
class TestJSONItem : public QObject {
    Q_OBJECT

  private slots:
    void RoundTrip_data();
    void RoundTrip();
    void Malformed_data();
    void Malformed();
    void MalformedSaysWhy_data();
    void MalformedSaysWhy();
    void NestingLimitIsExact();
    void InvalidUTF8NeverCrashes();
    void LoneSurrogatesBecomeValidText();
    void Doubles_data();
    void Doubles();
    void ReadsByName();
    void ValuesComeBackInTheirKinds();
    void ArraysInsertRemoveAndRefuseBadIndexes();
    void ItemsReadOutShareTheNode();
    void SurvivesAVariantRoundTrip();
    void RefusesValuesJSONCannotHold();
    void RefusesToContainItself();
};

void TestJSONItem::RoundTrip_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("member order kept") << R"({"b":1,"a":2,"c":3})"
                                       << R"({"b":1,"a":2,"c":3})";
    QTest::newRow("white space dropped") << "{ \"a\" : [ 1 , 2 ] ,\n\t\"b\" : { } }"
                                         << R"({"a":[1,2],"b":{}})";
    QTest::newRow("literals") << R"({"n":null,"t":true,"f":false})"
                              << R"({"n":null,"t":true,"f":false})";
    // Written doubles always carry a fraction, even if only .0, and exponents are expanded: 1.5e2
    // is written 150.0 and 1E0 as 1.0.
    QTest::newRow("doubles written in decimal") << "[1.0,0.7,1.5e2,-0.25,1E0]"
                                                << "[1.0,0.7,150.0,-0.25,1.0]";
    // The signed 64-bit limits survive as integers, with nothing rounded through a double.
    QTest::newRow("integer extremes") << "[9223372036854775807,-9223372036854775808,0]"
                                      << "[9223372036854775807,-9223372036854775808,0]";
    // 2^64-1 is above the signed maximum 9223372036854775807, so it is read as a double; the
    // nearest double is 2^64 = 18446744073709551616, written with .0.
    QTest::newRow("integer above the 64-bit range becomes a double") << "[18446744073709551615]"
                                                                     << "[18446744073709551616.0]";
    QTest::newRow("escapes") << R"(["q\"b\\s\/n\n\t\u0001\u00e9"])"
                             << "[\"q\\\"b\\\\s/n\\n\\t\\u0001\u00e9\"]";
    QTest::newRow("non-ASCII text kept as is")
        << QString::fromUtf8(R"({"t":"Café 😀 ✓"})") << QString::fromUtf8(R"({"t":"Café 😀 ✓"})");
    // The two escaped halves join into one character outside the BMP, which is then written raw.
    QTest::newRow("surrogate pair escape") << R"(["\ud83d\ude00"])" << QString::fromUtf8("[\"😀\"]");
    // The second "a" takes the first one's place at the front rather than being appended after
    // "b".
    QTest::newRow("repeated name keeps its place, takes the last value") << R"({"a":1,"b":2,"a":3})"
                                                                         << R"({"a":3,"b":2})";
    // Checks that an escaped backslash does not hide the closing quote from the parser.
    QTest::newRow("backslash right before the closing quote") << R"(["a\\","\\"])"
                                                              << R"(["a\\","\\"])";
    // A U+FEFF at the start of a string is text; only before the value is it a byte-order mark.
    QTest::newRow("text and names starting with U+FEFF keep it")
        << QStringLiteral("{\"\uFEFFk\":\"\uFEFFx\",\"k\":1e-400}")
        << QStringLiteral("{\"\uFEFFk\":\"\uFEFFx\",\"k\":0.0}");
    // In the row above, the name starting with U+FEFF and the plain k stay two separate members;
    // here the mark comes before the value and is dropped.
    QTest::newRow("byte-order mark before the value") << QStringLiteral("\uFEFF[1]") << "[1]";
    // Underflow is accepted and written as 0.0, whereas overflow ([1e400]) is a parse error in
    // Malformed.
    QTest::newRow("number too small for a double becomes zero") << "[1e-400]"
                                                                << "[0.0]";
    // Digits beyond double precision are rounded away, and the nearest double to this decimal is
    // written as 0.1.
    QTest::newRow("number with more digits than a double holds")
        << "[0.1000000000000000000000000000000000000000000000000000000000000000001]"
        << "[0.1]";
    QTest::newRow("empty containers") << "[{},[],\"\"]"
                                      << "[{},[],\"\"]";
    // A realistic nested document with a null member must come back unchanged.
    QTest::newRow("chat history")
        << R"({"messages":[{"role":"user","content":"x"},{"role":"assistant","content":null,"reasoning":"r"}]})"
        << R"({"messages":[{"role":"user","content":"x"},{"role":"assistant","content":null,"reasoning":"r"}]})";
}

void TestJSONItem::RoundTrip() {
    QFETCH(QString, input);
    QFETCH(QString, output);
    const JSONItem item = JSONItem::Parse(input);
    // Compared as text, so member order, number format and escaping all count.
    QCOMPARE(item.ToString(), output);
    // What was written reads back to the same text.
    QCOMPARE(JSONItem::Parse(item.ToString()).ToString(), output);
}

void TestJSONItem::Malformed_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "  \n ";
    QTest::newRow("unclosed object") << "{\"a\":1";
    QTest::newRow("unclosed string") << "[\"abc";
    QTest::newRow("stray close") << "}";
    QTest::newRow("trailing comma in array") << "[1,]";
    QTest::newRow("trailing comma in object") << "{\"a\":1,}";
    QTest::newRow("single quotes") << "{'a':1}";
    QTest::newRow("missing comma") << "[1 2]";
    QTest::newRow("text after the value") << "{\"a\":1} x";
    // A truncated literal is not accepted as null.
    QTest::newRow("bare word") << "nul";
    // NaN is not a JSON number, so it is refused rather than read as a double.
    QTest::newRow("NaN") << "[NaN]";
    QTest::newRow("number too large for a double") << "[1e400]";
    QTest::newRow("leading zero") << "[01]";
    QTest::newRow("raw line break in a string") << "[\"a\nb\"]";
    // QStringLiteral keeps the embedded NUL, so the string really contains U+0000 instead of
    // ending there.
    QTest::newRow("NUL in a string") << QStringLiteral("[\"a\u0000b\"]");
    // Text after a NUL must still be seen; stopping at the NUL would leave only [1] and accept it.
    QTest::newRow("text after a NUL") << QStringLiteral("[1]\u0000garbage{{{");
    QTest::newRow("NUL after the value") << QStringLiteral("{\"a\":1}\u0000");
    QTest::newRow("bad escape") << "[\"\\x\"]";
    QTest::newRow("lone surrogate escape") << "[\"\\ud800\"]";
    // fromUtf8 turns the invalid byte into U+FFFD before parsing, so the parser finds that
    // character where a value should be.
    QTest::newRow("replacement character outside a string") << QString::fromUtf8("[\xff]");
    // Only an object or an array is accepted at the top level; bare strings, numbers and null are
    // all refused.
    QTest::newRow("top-level text") << "\"text\"";
    QTest::newRow("top-level number") << "42";
    QTest::newRow("top-level null") << "null";
    // Markup instead of JSON is refused.
    QTest::newRow("HTML page") << "<html><body>Bad gateway</body></html>";
    // 100000 opening brackets, never closed, go far past the 512-level limit checked in
    // NestingLimitIsExact.
    QTest::newRow("deep nesting") << QString(100000, QLatin1Char('['));
    // Balanced brackets 2000 deep are still refused; the depth limit applies even when the text is
    // otherwise well formed.
    QTest::newRow("deep nesting, closed")
        << QString(2000, QLatin1Char('[')) + QString(2000, QLatin1Char(']'));
}

void TestJSONItem::Malformed() {
    QFETCH(QString, input);
    try {
        // QFAIL is reached only if Parse returns; any exception other than JSONException escapes
        // the catch and fails the test as well.
        JSONItem::Parse(input);
        QFAIL("no exception");
    } catch (const JSONException& e) {
        QVERIFY2(!e.Message.isEmpty(), "the exception carries no message");
    }
}

void TestJSONItem::MalformedSaysWhy_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");
    // The library's words, except for the faults it cannot see: a NUL it takes for the end
    // of the text, and nesting deeper than the writer goes.
    QTest::newRow("raw line break in a string") << "[\"a\nb\"]"
                                                << "control character U+000A (LF) must be escaped";
    QTest::newRow("text after the value") << "[1] x"
                                          << "expected end of input";
    QTest::newRow("number too large for a double") << "[1e400]"
                                                   << "number overflow";
    // The NUL is the fourth character of the line, so it is reported at column 4, counting from 1.
    QTest::newRow("NUL before the end of the value")
        << QStringLiteral("[1,\u0000 2]") << "NUL character (U+0000) at line 1, column 4";
    QTest::newRow("NUL in a string")
        << QStringLiteral("[\"a\u0000b\"]") << "NUL character (U+0000) at line 1, column 4";
    // Seven characters come before the NUL, so it is column 8.
    QTest::newRow("NUL after the value")
        << QStringLiteral("{\"a\":1}\u0000") << "NUL character (U+0000) at line 1, column 8";
    QTest::newRow("text after a NUL")
        << QStringLiteral("[1]\u0000garbage{{{") << "NUL character (U+0000) at line 1, column 4";
    QTest::newRow("NUL on a later line, after a character outside the BMP")
        << QStringLiteral("{\n  \"a\": 1,\n  \"\U0001F3B5\": \u0000}")
        << "NUL character (U+0000) at line 3, column 8";
    // The message names the limit, 512, not the depth of the input, 600.
    QTest::newRow("deep nesting") << QString(600, QLatin1Char('[')) << "nesting deeper than 512";
}

void TestJSONItem::MalformedSaysWhy() {
    QFETCH(QString, input);
    QFETCH(QString, reason);
    try {
        JSONItem::Parse(input);
        QFAIL("no exception");
    } catch (const JSONException& e) {
        // Every message starts with the same prefix followed by the specific reason; passing the
        // message to QVERIFY2 makes a failing row print what was said.
        QVERIFY2(e.Message.startsWith(QLatin1String("The text is not valid JSON: ")),
                 qPrintable(e.Message));
        QVERIFY2(e.Message.contains(reason), qPrintable(e.Message));
    }
}

void TestJSONItem::NestingLimitIsExact() {
    const int limit = 512;
    // 512 nested pairs is the deepest accepted input, and it also writes back identically.
    const QString deepest = QString(limit, QLatin1Char('[')) + QString(limit, QLatin1Char(']'));
    QCOMPARE(JSONItem::Parse(deepest).ToString(), deepest);
    // Wrapping it once more makes 513 levels, one past the limit, which must throw.
    QVERIFY_THROWS_EXCEPTION(JSONException,
                             JSONItem::Parse(QLatin1Char('[') + deepest + QLatin1Char(']')));
}

void TestJSONItem::InvalidUTF8NeverCrashes() {
    // Bytes that are not UTF-8 reach the item as replacement characters, which are text.
    const JSONItem item =
        JSONItem::Parse(QString::fromUtf8(QByteArray("{\"t\":\"a\xff\xfe\xc3z\"}")));
    // The decoded text keeps the bytes on either side of the invalid run, with U+FFFD in between.
    const QString text = item.Value(QStringLiteral("t")).toString();
    QVERIFY(text.startsWith(QLatin1Char('a')) && text.endsWith(QLatin1Char('z')));
    QVERIFY(text.contains(QChar(QChar::ReplacementCharacter)));
}

void TestJSONItem::LoneSurrogatesBecomeValidText() {
    // Half of a surrogate pair in raw text cannot be stored as it is; the rest of the text is.
    for (const QChar half : {QChar(0xD800), QChar(0xDC00)}) {
        // The lone half goes into raw text, not into an escape; an escaped lone half is refused in
        // Malformed instead.
        const QString input = QStringLiteral("{\"t\":\"a") + half + QStringLiteral("b\"}");
        const QString text = JSONItem::Parse(input).Value(QStringLiteral("t")).toString();
        // Length 3 shows the half was replaced by exactly one character, neither dropped nor
        // doubled.
        QCOMPARE(text.size(), 3);
        QVERIFY(text.startsWith(QLatin1Char('a')) && text.endsWith(QLatin1Char('b')));
        QVERIFY(!text.at(1).isSurrogate());
    }
}

void TestJSONItem::Doubles_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("one") << 1.0 << "1.0";
    QTest::newRow("seven tenths") << 0.7 << "0.7";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("negative") << -2.5 << "-2.5";
    // 0.1 + 0.2 is 0.30000000000000004 in binary; written to at most fifteen significant digits it
    // becomes 0.3.
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << "0.3";
    // 1/3 keeps exactly fifteen threes.
    QTest::newRow("fifteen digits at most") << 1.0 / 3.0 << "0.333333333333333";
    // Large values are written as full digits with .0, never in exponent form.
    QTest::newRow("large") << 1e17 << "100000000000000000.0";
    // JSON has no NaN or infinity, so both are written as null.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "null";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "null";
}

void TestJSONItem::Doubles() {
    QFETCH(double, value);
    QFETCH(QString, written);
    // A default item becomes an object when it is given a named value, as the expected {"d":...}
    // text shows.
    JSONItem item;
    item.SetValue(QStringLiteral("d"), value);
    QCOMPARE(item.ToString(), QStringLiteral("{\"d\":%1}").arg(written));
}

void TestJSONItem::ReadsByName() {
    JSONItem item = JSONItem::Parse(R"({"role":"user","Content":null})");
    QVERIFY(item.IsObject());
    QVERIFY(item.HasName(QStringLiteral("role")));
    QVERIFY2(item.HasName(QStringLiteral("Content")), "a null member is still a member");
    QVERIFY2(!item.HasName(QStringLiteral("content")), "names are compared with their case");
    QVERIFY(!item.HasName(QStringLiteral("ROLE")));
    // Lookup falls back to the given default for a missing name, whereas Value throws
    // KeyNotFoundException for it.
    QCOMPARE(item.Lookup(QStringLiteral("missing"), QStringLiteral("dflt")).toString(),
             QStringLiteral("dflt"));
    QCOMPARE(item.Lookup(QStringLiteral("role"), QStringLiteral("dflt")).toString(),
             QStringLiteral("user"));
    QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, item.Value(QStringLiteral("content")));

    // Setting a name again replaces the value in its place; new names go last.
    item.SetValue(QStringLiteral("role"), QStringLiteral("assistant"));
    item.SetValue(QStringLiteral("extra"), 3);
    QCOMPARE(item.ToString(), QStringLiteral(R"({"role":"assistant","Content":null,"extra":3})"));
    // Names lists the members in written order.
    QCOMPARE(item.Names(), (QStringList{"role", "Content", "extra"}));
    // Removing a middle member closes the gap, and the others keep their order.
    item.Remove(QStringLiteral("Content"));
    QCOMPARE(item.ToString(), QStringLiteral(R"({"role":"assistant","extra":3})"));
    QVERIFY(item.HasName(QStringLiteral("extra")));
    QCOMPARE(item.Value(QStringLiteral("extra")).toLongLong(), 3);

    // An array has no names.
    const JSONItem array = JSONItem::Parse("[1]");
    // Names are never looked up as indexes, so "0" is not a name of an array.
    QVERIFY(!array.HasName(QStringLiteral("0")));
    QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, array.Value(QStringLiteral("0")));
}

void TestJSONItem::ValuesComeBackInTheirKinds() {
    const JSONItem item =
        JSONItem::Parse(R"({"s":"t","i":7,"d":2.5,"b":true,"n":null,"o":{"k":1},"a":[1]})");
    QCOMPARE(item.Value(QStringLiteral("s")).metaType(), QMetaType::fromType<QString>());
    QCOMPARE(item.Value(QStringLiteral("i")).metaType(), QMetaType::fromType<qint64>());
    QCOMPARE(item.Value(QStringLiteral("d")).metaType(), QMetaType::fromType<double>());
    QCOMPARE(item.Value(QStringLiteral("b")).metaType(), QMetaType::fromType<bool>());
    // A JSON null reads back as an invalid Value, not as a typed empty value.
    QVERIFY(!item.Value(QStringLiteral("n")).isValid());
    // Nested objects and arrays come back wrapped as JSONItem inside the Value.
    const Value object = item.Value(QStringLiteral("o"));
    QVERIFY(object.canConvert<JSONItem>());
    QVERIFY(object.value<JSONItem>().IsObject());
    QVERIFY(item.Value(QStringLiteral("a")).value<JSONItem>().IsArray());

    // Written ints read back as 64-bit integers, so readers need only one integer kind.
    JSONItem written;
    written.SetValue(QStringLiteral("i"), int(5));
    // Even an unsigned 64-bit value reads back as qint64.
    written.SetValue(QStringLiteral("u"), quint64(6));
    QCOMPARE(written.Value(QStringLiteral("i")).metaType(), QMetaType::fromType<qint64>());
    QCOMPARE(written.Value(QStringLiteral("u")).metaType(), QMetaType::fromType<qint64>());
    // A QStringList is written as a JSON array of strings.
    written.SetValue(QStringLiteral("l"), QStringList{"a", "b"});
    QCOMPARE(written.ToString(), QStringLiteral(R"({"i":5,"u":6,"l":["a","b"]})"));
}

void TestJSONItem::ArraysInsertRemoveAndRefuseBadIndexes() {
    JSONItem array = JSONItem::NewArray();
    QVERIFY(array.IsArray());
    QCOMPARE(array.ToString(), QStringLiteral("[]"));
    array.Add(QStringLiteral("b"));
    // Inserting at 0 shifts "b" to index 1.
    array.Insert(0, QStringLiteral("a"));
    // Index 2 equals Count here, so this appends; an empty Value is written as null.
    array.Insert(2, Value());
    QCOMPARE(array.ToString(), QStringLiteral(R"(["a","b",null])"));
    QCOMPARE(array.Count(), 3);
    QCOMPARE(array.ValueAt(1).toString(), QStringLiteral("b"));
    // Valid indexes run from 0 to Count-1, so with three elements both 3 and -1 are out of bounds.
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, array.ValueAt(3));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, array.ValueAt(-1));
    // Insert also accepts Count, here 3, but not 4.
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, array.Insert(4, 1));
    // Named access on an array raises JSONException, not an index error.
    QVERIFY_THROWS_EXCEPTION(JSONException, array.SetValue(QStringLiteral("x"), 1));
    array.RemoveAt(0);
    QCOMPARE(array.ToString(), QStringLiteral(R"(["b",null])"));
    array.RemoveAll();
    QCOMPARE(array.Count(), 0);
    QVERIFY2(array.IsArray(), "an emptied array stays an array");
    QCOMPARE(array.ToString(), QStringLiteral("[]"));

    // A new item becomes what its first use makes it.
    JSONItem fresh;
    // The first Add turns the default item into an array.
    fresh.Add(1);
    QVERIFY(fresh.IsArray());
    JSONItem object = JSONItem::NewObject();
    // An item created as an object refuses array use and is left unchanged.
    QVERIFY_THROWS_EXCEPTION(JSONException, object.Add(1));
    QCOMPARE(object.ToString(), QStringLiteral("{}"));
}

void TestJSONItem::ItemsReadOutShareTheNode() {
    const JSONItem root = JSONItem::Parse(R"({"messages":[{"role":"user"}]})");
    // value<JSONItem>() gives a handle on the node inside root, not a detached copy; IsSameNode
    // confirms this for two separate reads.
    JSONItem messages = root.Value(QStringLiteral("messages")).value<JSONItem>();
    QVERIFY(messages.IsSameNode(root.Value(QStringLiteral("messages")).value<JSONItem>()));
    JSONItem first = messages.ValueAt(0).value<JSONItem>();
    // Changes made through the nested handles appear in root's text, including the element added
    // through messages.
    first.SetValue(QStringLiteral("content"), QStringLiteral("hi"));
    messages.Add(QStringLiteral("more"));
    QCOMPARE(root.ToString(),
             QStringLiteral(R"({"messages":[{"role":"user","content":"hi"},"more"]})"));

    // A copy of an item is the same node too.
    JSONItem copy = root;
    copy.SetValue(QStringLiteral("n"), 1);
    QVERIFY(root.HasName(QStringLiteral("n")));
    // Reparsing the written text builds a new node, even though its text is equal.
    QVERIFY(!root.IsSameNode(JSONItem::Parse(root.ToString())));
}

void TestJSONItem::SurvivesAVariantRoundTrip() {
    JSONItem item = JSONItem::Parse(R"({"a":1})");
    // Wrapping the item in QVariant and reading it back keeps the JSONItem meta type and yields
    // the same node.
    const Value value = QVariant::fromValue(item);
    QCOMPARE(value.metaType(), QMetaType::fromType<JSONItem>());
    QVERIFY(value.canConvert<JSONItem>());
    QVERIFY(value.value<JSONItem>().IsSameNode(item));
    // A text value does not convert to JSONItem.
    QVERIFY(!Value(QStringLiteral("text")).canConvert<JSONItem>());
}

void TestJSONItem::RefusesValuesJSONCannotHold() {
    JSONItem item;
    // Pair has no JSON form, so SetValue refuses it.
    QVERIFY_THROWS_EXCEPTION(JSONException,
                             item.SetValue(QStringLiteral("p"), QVariant::fromValue(Pair{1, 2})));
    // A QDateTime is refused too, rather than being written as text.
    QVERIFY_THROWS_EXCEPTION(JSONException, item.Add(QDateTime::currentDateTime()));
    // Neither refusal changed the item, which still writes as an empty object.
    QCOMPARE(item.ToString(), QStringLiteral("{}"));
}

void TestJSONItem::RefusesToContainItself() {
    JSONItem outer = JSONItem::NewArray();
    JSONItem inner = JSONItem::NewObject();
    // outer now holds inner, so inner is a descendant of outer.
    outer.Add(QVariant::fromValue(inner));
    // Adding outer to itself would make a cycle, so it throws.
    QVERIFY_THROWS_EXCEPTION(JSONException, outer.Add(QVariant::fromValue(outer)));
    // Putting outer inside inner would also close a cycle, through outer's first element.
    QVERIFY_THROWS_EXCEPTION(JSONException,
                             inner.SetValue(QStringLiteral("up"), QVariant::fromValue(outer)));
    // The same node twice is no cycle.
    outer.Add(QVariant::fromValue(inner));
    // inner appears twice, and each copy is written as {}.
    QCOMPARE(outer.ToString(), QStringLiteral("[{},{}]"));
}

// Runs the test functions with a non-GUI application object.
QTEST_GUILESS_MAIN(TestJSONItem)
#include "test_json_item.moc"
