#include "ai/workflow/answer_reading.h"

#include "ai/workflow/workflow_text.h"
#include "platform/exceptions.h"
#include "tagging/tag_index.h"
#include "tagging/text_rules.h"

namespace AnswerReading {

namespace {

bool IsItem(const Value& value) { return value.metaType() == QMetaType::fromType<JSONItem>(); }

// The text of a hook or a tag. An object or array where text belongs marks the payload as
// malformed, like any other member of the wrong kind.
bool ValueText(const Value& value, QString& text) {
    if (IsItem(value)) return false;
    if (!value.isValid() || value.isNull()) {
        text.clear();
    } else if (value.metaType().id() == QMetaType::Bool) {
        text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    } else {
        text = value.toString();
    }
    return true;
}

// False when the member's value is neither an array nor an empty object: the reading ends.
bool ReadList(const JSONItem& answer, const QString& name, TagIndex& tags) {
    if (!answer.HasName(name)) return true;
    const Value value = answer.Value(name);
    if (!IsItem(value)) return false;
    const JSONItem list = value.value<JSONItem>();
    if (list.IsObject() && list.Count() == 0) return true;
    if (!list.IsArray()) return false;
    const int count = list.Count();
    tags.Reserve(count);
    for (int i = 0; i < count; ++i) {
        QString text;
        if (!ValueText(list.ValueAt(i), text)) return false;
        tags.Add(text);
    }
    return true;
}

}  // namespace

Answer Read(const QString& payload) {
    Answer answer;
    if (IsBlank(payload)) return answer;
    JSONItem object;
    try {
        object = JSONItem::Parse(payload);
    } catch (const JSONException&) {
        return answer;
    }
    if (!object.IsObject()) return answer;

    QString hook;
    if (!ValueText(object.Lookup(QStringLiteral("hook"), QString()), hook)) return answer;
    answer.Hook = TrimBlank(hook);

    // An answer's arrays may be huge, so the lists are filled through an index rather than by
    // walking them for every element.
    TagIndex tiktok(answer.TikTok), youtube(answer.YouTube);
    if (ReadList(object, QStringLiteral("tiktok"), tiktok))
        ReadList(object, QStringLiteral("youtube"), youtube);
    return answer;
}

}  // namespace AnswerReading
