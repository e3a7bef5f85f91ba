#include "ai/workflow/workflow_text.h"

namespace WorkflowText {

QString ReplaceLineEndings(const QString& text, const QString& replacement) {
    // Text whose endings are all LF already reads as it would come out.
    if (replacement == QStringView(u"\n") && !text.contains(u'\r')) return text;
    // Copies the runs between line endings whole: replies can be large, and most hold few.
    const qsizetype size = text.size();
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype runStart = 0;
    QString out;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (c != u'\r' && c != u'\n') continue;
        if (out.isNull()) out.reserve(size);
        out.append(QStringView(data + runStart, i - runStart));
        out.append(replacement);
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n') ++i;
        runStart = i + 1;
    }
    if (runStart == 0) return text;
    out.append(QStringView(data + runStart, size - runStart));
    return out;
}

qsizetype CharacterCount(QStringView text) {
    qsizetype count = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) ++i;
        ++count;
    }
    return count;
}

}  // namespace WorkflowText
