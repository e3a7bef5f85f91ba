#include "tagging/tag_index.h"
#include "tagging/text_rules.h"

TagIndex::TagIndex(TagList& list) : mList(list) {
    mKeys.reserve(list.size());
    for (const QString& entry : list) mKeys.insert(UpperCase(entry));
}

// Works on a view so that a repeated value costs one allocation (its key) and a new one two.
bool TagIndex::Add(QStringView value) {
    const QStringView candidate = TrimBlank(value);
    if (candidate.isEmpty()) return false;
    QString key = UpperCase(candidate);
    if (mKeys.contains(key)) return false;
    mKeys.insert(std::move(key));
    mList.append(candidate.toString());
    return true;
}

// A single addition walks the list: building an index for one look-up would cost more.
void winMain::AddUnique(TagList& list, const QString& value) {
    const QString candidate = TrimBlank(value);
    if (candidate.isEmpty()) return;
    const QString key = UpperCase(candidate);
    for (const QString& entry : list) {
        if (UpperCase(entry) == key) return;
    }
    list.append(candidate);
}

QString winMain::JoinValues(const TagList& values, const QString& separator) {
    QString result;
    bool first = true;
    for (const QString& entry : values) {
        if (IsBlank(entry)) continue;
        if (!first) result += separator;
        result += entry;
        first = false;
    }
    return result;
}

// Walking UTF-16 units keeps exactly the characters a code-point walk keeps: a surrogate half
// is never an ASCII letter or digit, so both halves of a character outside the BMP drop.
QString winMain::CleanToken(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) {
            result += c;
        }
    }
    return result;
}
