// Turning what the service sends back into text: the content of an assistant message, and the
// answer object inside free text.
#include <QList>
#include <QStringMatcher>

#include "ai/workflow/workflow_text.h"
#include "main_window/win_main.h"

namespace {

bool IsItem(const Value& value) { return value.metaType() == QMetaType::fromType<JSONItem>(); }

// A value that is not an object or an array, as text: null gives the empty text.
QString ScalarText(const Value& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

// A "text" or "value" member: a nested array or object gives its JSON text.
QString MemberText(const Value& value) {
    if (IsItem(value)) return value.value<JSONItem>().ToString();
    return ScalarText(value);
}

bool ContainsAnswerWord(QStringView candidate) {
    // Built once: a case-blind contains() sets up its search tables on every call, and the
    // prose before an answer may hold thousands of brace pairs to check.
    static const QStringMatcher tiktok(u"tiktok", Qt::CaseInsensitive);
    static const QStringMatcher youtube(u"youtube", Qt::CaseInsensitive);
    return tiktok.indexIn(candidate) >= 0 || youtube.indexIn(candidate) >= 0;
}

}  // namespace

QString winMain::ExtractAssistantContent(const Value& value) {
    // An explicit stack instead of recursion: the content may nest as deep as the reader
    // allows, and every value must give a text without failing.
    QString text;
    QList<Value> pending{value};
    while (!pending.isEmpty()) {
        const Value current = pending.takeLast();
        if (!IsItem(current)) {
            text += ScalarText(current);
            continue;
        }
        const JSONItem item = current.value<JSONItem>();
        if (item.IsArray()) {
            for (int i = item.Count() - 1; i >= 0; --i) pending.append(item.ValueAt(i));
        } else if (item.IsObject()) {
            if (item.HasName(QStringLiteral("text"))) {
                text += MemberText(item.Value(QStringLiteral("text")));
            } else if (item.HasName(QStringLiteral("value"))) {
                text += MemberText(item.Value(QStringLiteral("value")));
            } else if (item.HasName(QStringLiteral("content"))) {
                pending.append(item.Value(QStringLiteral("content")));
            } else {
                text += item.ToString();
            }
        }
        // A new item that is neither object nor array holds nothing.
    }
    return text;
}

QString winMain::ExtractJSONPayload(const QString& text) {
    // One pass from left to right: a candidate's scan ends at its closing brace, and the search
    // for the next candidate starts right after it.
    const qsizetype size = text.size();
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype position = 0;
    while (position < size) {
        qsizetype start = position;
        while (start < size && data[start] != u'{') ++start;
        if (start == size) return {};
        int depth = 0;
        bool inString = false;
        bool escaped = false;
        qsizetype end = -1;
        for (qsizetype i = start; i < size; ++i) {
            const char16_t c = data[i];
            if (escaped) {
                escaped = false;
            } else if (inString) {
                if (c == u'\\') {
                    escaped = true;
                } else if (c == u'"') {
                    inString = false;
                }
            } else if (c == u'"') {
                inString = true;
            } else if (c == u'{') {
                ++depth;
            } else if (c == u'}') {
                if (--depth <= 0) {
                    end = i;
                    break;
                }
            }
        }
        if (end < 0) return {};
        const QStringView candidate(data + start, end - start + 1);
        if (ContainsAnswerWord(candidate))
            return WorkflowText::ReplaceLineEndings(candidate.toString(), QStringLiteral(" "));
        position = end + 1;
    }
    return {};
}
