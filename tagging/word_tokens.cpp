#include "tagging/word_tokens.h"

#include "main_window/win_main.h"
#include "tagging/tag_index.h"
#include "tagging/text_rules.h"

namespace {
bool SeparatesWords(QChar c) {
    switch (c.unicode()) {
        case u' ':
        case u'\n':
        case u'\r':
        case u',':
        case u';':
        case u'/':
        case u'#':
            return true;
        default:
            return false;
    }
}
}  // namespace

// Turning every separator into a blank, collapsing blank runs and splitting at blanks yields
// the pieces between separators plus empty pieces, and empty pieces are skipped; so cutting
// at the separators directly gives the same tokens in one pass.
void AddWordTokens(const QString& text, TagIndex& index) {
    const QStringView all(text);
    const qsizetype size = all.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !SeparatesWords(all[i])) continue;
        if (i > start) index.Add(all.sliced(start, i - start));
        start = i + 1;
    }
}

// Line endings become one blank each (CR LF counts as one), so a phrase broken over two lines
// keeps its words apart; "," and ";" end a phrase. Trimming before that replacement gives the
// same phrase, since line endings are white space themselves.
void AddPhrases(const QString& text, TagIndex& index) {
    const QStringView all(text);
    const qsizetype size = all.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && all[i] != u',' && all[i] != u';') continue;
        const QStringView piece = TrimBlank(all.sliced(start, i - start));
        start = i + 1;
        if (!piece.contains(u'\n') && !piece.contains(u'\r')) {
            index.Add(piece);
            continue;
        }
        QString joined;
        joined.reserve(piece.size());
        for (qsizetype j = 0; j < piece.size(); ++j) {
            const QChar c = piece[j];
            if (c == u'\r' && j + 1 < piece.size() && piece[j + 1] == u'\n') continue;
            joined += (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
        }
        index.Add(joined);
    }
}

void winMain::AppendWordTokens(const QString& text, TagList& list) {
    TagIndex index(list);
    AddWordTokens(text, index);
}

void winMain::AppendPhrases(const QString& text, TagList& list) {
    TagIndex index(list);
    AddPhrases(text, index);
}

QString winMain::CamelForHashtag(const QString& token) {
    QString body;
    const qsizetype size = token.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size) {
            const QChar c = token.at(i);
            if (c != u' ' && c != u'-' && c != u'_') continue;
        }
        const QString part = CleanToken(token.mid(start, i - start));
        start = i + 1;
        if (part.isEmpty()) continue;
        // Only ASCII letters and digits survive cleaning, so this mapping is plain ASCII.
        body += part.at(0).toUpper();
        body += part.mid(1).toLower();
    }
    return body;
}
