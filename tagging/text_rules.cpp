#include "tagging/text_rules.h"

#include <QChar>

bool IsWhiteSpace(char32_t c) { return QChar::isSpace(c); }

// QString::trimmed and QStringView::trimmed strip exactly the QChar::isSpace set, the same set
// IsWhiteSpace answers.
QString TrimBlank(const QString& text) { return text.trimmed(); }

QStringView TrimBlank(QStringView text) { return text.trimmed(); }

bool IsBlank(const QString& text) {
    for (QChar c : text) {
        if (!c.isSpace()) return false;
    }
    return true;
}

// Qt maps case character by character through its Unicode tables; plain ASCII text, the
// usual case for tags, takes a shortcut with the same result.
QString UpperCase(QStringView text) {
    QString upper(text.size(), Qt::Uninitialized);
    QChar* out = upper.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) return text.toString().toUpper();
        out[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c);
    }
    return upper;
}

bool EqualIgnoringCase(const QString& a, const QString& b) {
    if (a == b) return true;
    return UpperCase(a) == UpperCase(b);
}
