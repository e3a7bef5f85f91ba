/*
 * Holds JSON objects and arrays as shared nodes, so copies of an item, and items read out of
 * another item, all change the same tree. Parse feeds the text through nlohmann's SAX parser into
 * TreeBuilder, which builds nodes directly and refuses scalar roots and deep nesting. Setters pass
 * each value through Normalise, which reduces it to four scalar kinds or a nested item, and then
 * through CheckNoCycle. ToString walks the tree recursively with its own string and number
 * formatting. An object keeps member order in a vector, plus a name-to-position hash that must
 * stay in step with it.
 */
#include "platform/json_item.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/exceptions.h"

// Objects and arrays are shared nodes so that an item read out of another one is the same
// node; ordered_json alone copies on every read. The library does all the reading.
struct JSONItem::Node {
    // An Empty node becomes an Object on its first SetValue or an Array on its first Insert. Only
    // the container matching the kind is filled.
    enum class Kind { Empty, Object, Array };
    Kind kind = Kind::Empty;
    std::vector<std::pair<QString, ::Value>> members;
    QHash<QString, std::size_t> index;  // member name -> position, so large objects stay fast
    std::vector<::Value> elements;

    // Rebuilds every position from scratch, which is needed after an erase shifts later members
    // down. For example, removing position 1 of three members moves the third from 2 to 1.
    void Reindex() {
        index.clear();
        for (std::size_t i = 0; i < members.size(); ++i) index.insert(members[i].first, i);
    }
};

namespace {

// Deeper input is refused: the writer walks the tree recursively.
constexpr int kMaxDepth = 512;

// Nested objects and arrays are stored as Values holding a JSONItem, and every walker below tells
// them from scalars this way.
bool IsItem(const ::Value& value) { return value.metaType() == QMetaType::fromType<JSONItem>(); }

QString TypeName(const ::Value& value) {
    const char* name = value.metaType().name();
    return name ? QString::fromLatin1(name) : QStringLiteral("unknown");
}

// Builds the node tree from the library's parse events. Depth is checked before anything deep
// is built.
class TreeBuilder {
  public:
    using json = nlohmann::ordered_json;
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;
    // Wraps a node in an item; handed in because the item's node constructor is private.
    using Wrap = ::Value (*)(std::shared_ptr<JSONItem::Node>);

    explicit TreeBuilder(Wrap wrap) : mWrap(wrap) {}

    bool null() { return Put(::Value()); }
    bool boolean(bool value) { return Put(::Value(value)); }
    bool number_integer(number_integer_t value) { return Put(::Value(qint64(value))); }
    // Unsigned numbers that fit qint64 stay integers. Larger ones, above 9223372036854775807,
    // become doubles and lose their low digits.
    bool number_unsigned(number_unsigned_t value) {
        if (value <= number_unsigned_t(std::numeric_limits<qint64>::max()))
            return Put(::Value(qint64(value)));
        return Put(::Value(double(value)));
    }
    // The library's raw text of the number is ignored, and only the double is kept.
    bool number_float(number_float_t value, const string_t&) { return Put(::Value(value)); }
    bool string(string_t& value) { return Put(::Value(FromUtf8(value))); }
    bool binary(binary_t&) { return Fail(QStringLiteral("binary values are not JSON text")); }

    bool start_object(std::size_t) { return Open(JSONItem::Node::Kind::Object); }
    bool start_array(std::size_t) { return Open(JSONItem::Node::Kind::Array); }
    // The name is held until the value that follows it reaches Put.
    bool key(string_t& name) {
        mKey = FromUtf8(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest reads well.
        QString text = QString::fromUtf8(error.what());
        // indexOf finds the first ']' and mid starts just after it. With no ']', indexOf gives -1
        // and mid(0) keeps the whole text.
        if (text.startsWith(QLatin1Char('['))) text = text.mid(text.indexOf(QLatin1Char(']')) + 1);
        return Fail(text.trimmed());
    }

    // Set by the first container opened. It owns the whole tree, because each child node is owned
    // by the Value stored in its parent.
    std::shared_ptr<JSONItem::Node> rootNode;
    // Set whenever the parse fails.
    QString error;
    // Set when a value arrives with no container open, meaning the top level is a scalar such as
    // 42. Parse refuses that.
    bool scalarRoot = false;

  private:
    bool Open(JSONItem::Node::Kind kind) {
        // The stack holds the open containers, so its size is the current depth. The check runs
        // before the node is made, which stops the parse at 512 levels without building more.
        if (int(mStack.size()) >= kMaxDepth)
            return Fail(QStringLiteral("nesting deeper than %1 levels").arg(kMaxDepth));
        auto node = std::make_shared<JSONItem::Node>();
        node->kind = kind;
        // The first container becomes the root. A later one is wrapped and stored in its parent
        // first, so the parent owns it while the stack keeps only a raw pointer.
        if (mStack.empty())
            rootNode = node;
        else
            Put(mWrap(node));
        mStack.push_back(node.get());
        return true;
    }

    bool Close() {
        mStack.pop_back();
        return true;
    }

    // Appends to the open array, or sets a member of the open object under the last key.
    bool Put(::Value value) {
        if (mStack.empty()) {
            scalarRoot = true;
            return true;
        }
        JSONItem::Node* top = mStack.back();
        if (top->kind == JSONItem::Node::Kind::Array) {
            top->elements.push_back(std::move(value));
            return true;
        }
        // A repeated name keeps its first place and takes the last value.
        auto found = top->index.constFind(mKey);
        if (found != top->index.constEnd()) {
            top->members[*found].second = std::move(value);
        } else {
            top->index.insert(mKey, top->members.size());
            top->members.emplace_back(mKey, std::move(value));
        }
        return true;
    }

    // QString::fromUtf8 would drop a leading U+FEFF as a byte-order mark; inside JSON text it
    // is a character like any other.
    static QString FromUtf8(const string_t& text) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    }

    // Keeps only the first message, so a later error event does not hide the first cause.
    // Returning false makes the library stop.
    bool Fail(const QString& message) {
        if (error.isEmpty()) error = message;
        return false;
    }

    Wrap mWrap;
    // Raw cursors to the open containers, innermost last, while ownership stays with the tree.
    std::vector<JSONItem::Node*> mStack;
    QString mKey;
};

// Writes text as a JSON string literal. Quotes and backslashes are escaped, the five named
// controls get short escapes, and other characters below U+0020 get four-digit hex escapes. Every
// other character, non-ASCII included, is written as it is.
void AppendString(QString& out, const QString& text) {
    out += QLatin1Char('"');
    for (QChar c : text) {
        switch (c.unicode()) {
            case '"':
                out += QLatin1String("\\\"");
                break;
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\b':
                out += QLatin1String("\\b");
                break;
            case '\f':
                out += QLatin1String("\\f");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            default:
                if (c.unicode() < 0x20)
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out += c;
        }
    }
    out += QLatin1Char('"');
}

// Decimal, one to fifteen digits after the point: 1.0, 0.7. JSON has no NaN or infinity.
QString FormatDouble(double value) {
    if (!std::isfinite(value)) return QStringLiteral("null");
    // Fixed notation with 15 decimals, then trailing zeros are cut while one digit after the point
    // is kept. So 0.7 goes from 0.700000000000000 to 0.7, and 1 gives 1.0.
    QString text = QString::number(value, 'f', 15);
    qsizetype end = text.size();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    while (end > point + 2 && text.at(end - 1) == QLatin1Char('0')) --end;
    text.truncate(end);
    return text;
}

// Turns a value handed in by a caller into one of the stored forms; anything JSON cannot hold
// is refused here rather than written out wrongly later.
::Value Normalise(const ::Value& value) {
    // An invalid Value is how null is stored.
    if (!value.isValid()) return ::Value();
    switch (value.metaType().id()) {
        case QMetaType::QString:
        case QMetaType::Bool:
        case QMetaType::Double:
        case QMetaType::LongLong:
            return value;
        // Every smaller integer type widens to qint64, so the writer only has to handle LongLong.
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return ::Value(value.toLongLong());
        // Same rule as the parser: above the qint64 maximum the number becomes a double.
        case QMetaType::ULongLong: {
            const qulonglong number = value.toULongLong();
            if (number <= qulonglong(std::numeric_limits<qint64>::max()))
                return ::Value(qint64(number));
            return ::Value(double(number));
        }
        case QMetaType::Float:
            return ::Value(value.toDouble());
        case QMetaType::QChar:
            return ::Value(QString(value.toChar()));
        case QMetaType::Nullptr:
            return ::Value();
        case QMetaType::QStringList:
        // A list becomes a new array node, with each element normalised through Add, so nested
        // lists become nested arrays.
        case QMetaType::QVariantList: {
            JSONItem array = JSONItem::NewArray();
            for (const ::Value& element : value.toList()) array.Add(element);
            return QVariant::fromValue(array);
        }
        default:
            // An item is stored as the same shared node, so later changes to it show up in the
            // parent.
            if (IsItem(value)) return value;
            throw JSONException(QStringLiteral("A value of type %1 cannot be stored in JSON.")
                                    .arg(TypeName(value)));
    }
}

}  // namespace

// A default item is Empty: it counts 0, and ToString gives {} because AppendNode writes anything
// that is not an array as an object.
JSONItem::JSONItem() : mNode(std::make_shared<Node>()) {}

JSONItem::JSONItem(std::shared_ptr<Node> node) : mNode(std::move(node)) {}

JSONItem::JSONItem(const QString& text) : JSONItem(Parse(text)) {}

JSONItem JSONItem::Parse(const QString& text) {
    // JSON text holds no raw NUL anywhere, and the library would take one for the end of the
    // text, so refuse it first, where it stands.
    if (const qsizetype nul = text.indexOf(QChar(u'\0')); nul >= 0) {
        const QStringView before = QStringView(text).first(nul);
        const qsizetype lineStart = before.lastIndexOf(u'\n') + 1;
        const qsizetype column = before.sliced(lineStart).toUcs4().size() + 1;
        throw JSONException(
            QStringLiteral(
                "The text is not valid JSON: NUL character (U+0000) at line %1, column %2")
                .arg(before.count(u'\n') + 1)
                .arg(column));
    }
    // The lambda captures nothing, so it converts to the function pointer Wrap. Written inside a
    // member function, it may call the private node constructor.
    TreeBuilder builder(
        [](std::shared_ptr<Node> node) { return QVariant::fromValue(JSONItem(std::move(node))); });
    const QByteArray utf8 = text.toUtf8();
    // sax_parse returns false when the text is malformed or a handler returns false, and
    // builder.error then holds the first reason.
    if (!nlohmann::ordered_json::sax_parse(utf8.constData(), utf8.constData() + utf8.size(),
                                           &builder))
        throw JSONException(QStringLiteral("The text is not valid JSON: %1").arg(builder.error));
    // A scalar at the top level sets scalarRoot. A missing rootNode means no container was ever
    // opened.
    if (builder.scalarRoot || !builder.rootNode)
        throw JSONException(QStringLiteral("The JSON text holds no object or array."));
    return JSONItem(builder.rootNode);
}

JSONItem JSONItem::NewArray() {
    JSONItem item;
    item.mNode->kind = Node::Kind::Array;
    return item;
}

JSONItem JSONItem::NewObject() {
    JSONItem item;
    item.mNode->kind = Node::Kind::Object;
    return item;
}

bool JSONItem::IsArray() const { return mNode->kind == Node::Kind::Array; }

bool JSONItem::IsObject() const { return mNode->kind == Node::Kind::Object; }

int JSONItem::Count() const {
    switch (mNode->kind) {
        case Node::Kind::Object:
            return int(mNode->members.size());
        case Node::Kind::Array:
            return int(mNode->elements.size());
        case Node::Kind::Empty:
            return 0;
    }
    return 0;
}

bool JSONItem::HasName(const QString& name) const {
    return IsObject() && mNode->index.contains(name);
}

QStringList JSONItem::Names() const {
    QStringList names;
    if (IsObject()) {
        names.reserve(qsizetype(mNode->members.size()));
        for (const auto& member : mNode->members) names.append(member.first);
    }
    return names;
}

::Value JSONItem::Value(const QString& name) const {
    // Returns the stored Value. For a nested object or array that is the shared node, so changing
    // it changes this item's tree.
    if (IsObject()) {
        auto found = mNode->index.constFind(name);
        if (found != mNode->index.constEnd()) return mNode->members[*found].second;
    }
    throw KeyNotFoundException(QStringLiteral("The JSON item has no member \"%1\".").arg(name));
}

::Value JSONItem::Lookup(const QString& name, const ::Value& defaultValue) const {
    if (IsObject()) {
        auto found = mNode->index.constFind(name);
        if (found != mNode->index.constEnd()) return mNode->members[*found].second;
    }
    return defaultValue;
}

void JSONItem::SetValue(const QString& name, const ::Value& value) {
    // An Empty item becomes an object on its first SetValue, while an array refuses names.
    if (IsArray())
        throw JSONException(
            QStringLiteral("A JSON array has no member names; cannot set \"%1\".").arg(name));
    ::Value stored = Normalise(value);
    // The check runs before the kind changes, so a refused value leaves the item untouched. A list
    // converted into a new array is checked too.
    CheckNoCycle(stored);
    mNode->kind = Node::Kind::Object;
    // An existing name keeps its position and takes the new value. A new name goes last, and its
    // hash entry points at that last position.
    auto found = mNode->index.constFind(name);
    if (found != mNode->index.constEnd()) {
        mNode->members[*found].second = std::move(stored);
    } else {
        mNode->index.insert(name, mNode->members.size());
        mNode->members.emplace_back(name, std::move(stored));
    }
}

void JSONItem::Remove(const QString& name) {
    // A missing name, or an item that is not an object, is ignored.
    if (!IsObject()) return;
    auto found = mNode->index.constFind(name);
    if (found == mNode->index.constEnd()) return;
    // Erasing shifts later members, so the whole index is rebuilt, and removal costs time in
    // proportion to the member count.
    mNode->members.erase(mNode->members.begin() + std::ptrdiff_t(*found));
    mNode->Reindex();
}

::Value JSONItem::ValueAt(int index) const {
    // The message reports 0 elements for anything that is not an array.
    if (!IsArray() || index < 0 || index >= Count())
        throw OutOfBoundsException(
            QStringLiteral("Index %1 is outside the JSON array of %2 elements.")
                .arg(index)
                .arg(IsArray() ? Count() : 0));
    return mNode->elements[std::size_t(index)];
}

// For an Empty item this inserts at 0, which turns it into an array.
void JSONItem::Add(const ::Value& value) { Insert(IsArray() ? Count() : 0, value); }

void JSONItem::Insert(int index, const ::Value& value) {
    if (IsObject())
        throw JSONException(QStringLiteral("A JSON object takes members by name, not elements."));
    const int count = IsArray() ? Count() : 0;
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > count)
        throw OutOfBoundsException(
            QStringLiteral("Index %1 is outside the JSON array of %2 elements.")
                .arg(index)
                .arg(count));
    ::Value stored = Normalise(value);
    CheckNoCycle(stored);
    mNode->kind = Node::Kind::Array;
    mNode->elements.insert(mNode->elements.begin() + index, std::move(stored));
}

void JSONItem::RemoveAt(int index) {
    if (!IsArray() || index < 0 || index >= Count())
        throw OutOfBoundsException(
            QStringLiteral("Index %1 is outside the JSON array of %2 elements.")
                .arg(index)
                .arg(IsArray() ? Count() : 0));
    mNode->elements.erase(mNode->elements.begin() + index);
}

// Clears the contents but keeps the kind, so an emptied array still writes [] and an emptied
// object writes {}.
void JSONItem::RemoveAll() {
    mNode->members.clear();
    mNode->index.clear();
    mNode->elements.clear();
}

// True only when both wrap the same shared node, not when their contents merely match.
bool JSONItem::IsSameNode(const JSONItem& other) const { return mNode == other.mNode; }

// A node that held itself would make the writer run for ever.
void JSONItem::CheckNoCycle(const ::Value& value) const {
    if (!IsItem(value)) return;
    // Only items can hold nodes. Everything reachable from the incoming item is walked depth-first
    // with an explicit stack, and seen stops nodes shared in several places from being walked
    // again.
    std::vector<const Node*> pending{value.value<JSONItem>().mNode.get()};
    QSet<const Node*> seen;
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        // For example, a.SetValue("x", b), where b already holds a at any depth, is refused, and
        // so is storing a in itself.
        if (node == mNode.get())
            throw JSONException(QStringLiteral("A JSON item cannot contain itself."));
        if (seen.contains(node)) continue;
        seen.insert(node);
        for (const auto& member : node->members)
            if (IsItem(member.second))
                pending.push_back(member.second.value<JSONItem>().mNode.get());
        for (const auto& element : node->elements)
            if (IsItem(element)) pending.push_back(element.value<JSONItem>().mNode.get());
    }
}

namespace {

// Declared ahead because AppendNode and AppendValue call each other.
void AppendValue(QString& out, const ::Value& value);

// Recursion depth follows nesting. Parse caps that at 512 levels, but trees built through SetValue
// and Insert have no cap.
void AppendNode(QString& out, const JSONItem& item) {
    if (item.IsArray()) {
        out += QLatin1Char('[');
        for (int i = 0; i < item.Count(); ++i) {
            if (i > 0) out += QLatin1Char(',');
            AppendValue(out, item.ValueAt(i));
        }
        out += QLatin1Char(']');
        return;
    }
    // Objects and Empty items both write as braces, with members in stored order.
    out += QLatin1Char('{');
    bool first = true;
    for (const QString& name : item.Names()) {
        if (!first) out += QLatin1Char(',');
        first = false;
        AppendString(out, name);
        out += QLatin1Char(':');
        AppendValue(out, item.Value(name));
    }
    out += QLatin1Char('}');
}

void AppendValue(QString& out, const ::Value& value) {
    if (IsItem(value)) {
        AppendNode(out, value.value<JSONItem>());
        return;
    }
    switch (value.metaType().id()) {
        case QMetaType::QString:
            AppendString(out, value.toString());
            break;
        case QMetaType::Bool:
            out += value.toBool() ? QLatin1String("true") : QLatin1String("false");
            break;
        case QMetaType::LongLong:
            out += QString::number(value.toLongLong());
            break;
        case QMetaType::Double:
            out += FormatDouble(value.toDouble());
            break;
        // Only the four stored scalar kinds are written as themselves, and the invalid Value that
        // stores null falls through to here.
        default:
            out += QLatin1String("null");
            break;
    }
}

}  // namespace

// No whitespace is added. For example, members a:1 and b:[true] give {"a":1,"b":[true]}.
QString JSONItem::ToString() const {
    QString out;
    AppendNode(out, *this);
    return out;
}
