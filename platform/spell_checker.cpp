/*
 * Wraps one Hunspell dictionary that Find locates on any thread and Install puts in place on the
 * checker's own thread. IsCorrect, Suggestions and Dictionary call Load while nothing is
 * installed; Load either waits for the worker that LoadInBackground started or reads the files at
 * once. Words pass to the dictionary through mEncoder in its own encoding, suggestions come back
 * through mDecoder, and each IsCorrect answer is kept in mKnown. Words splits text into the spans
 * to check and needs no dictionary.
 */
#include "platform/spell_checker.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtConcurrent>
#include <hunspell.hxx>

namespace {

// Answers kept before the cache starts again: far more words than a form holds, but a
// bound on what pasting long generated texts over and over can make it grow to.
constexpr qsizetype kMaxKnown = 200000;

// A function-local static, so the slot exists on first use; Shared fills it and ReplaceShared
// swaps it.
std::unique_ptr<SpellChecker>& SharedSlot() {
    static std::unique_ptr<SpellChecker> slot;
    return slot;
}

// The code point at `i` and how many UTF-16 units it takes.
char32_t CodePointAt(QStringView text, qsizetype i, int* units) {
    const QChar c = text[i];
    // A high surrogate with no low one after it counts as one unit, so a broken pair never reads
    // past the end.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    *units = 1;
    return c.unicode();
}

// Combining marks count as word parts, so a letter written as base plus mark stays inside one
// word.
bool IsWordPart(char32_t c) { return QChar::isLetterOrNumber(c) || QChar::isMark(c); }

bool IsApostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }

}  // namespace

struct SpellChecker::Found {
    std::unique_ptr<Hunspell> hunspell;
    QString name;
    QByteArray encoding;
};

SpellChecker::SpellChecker(QStringList folders, QString language)
    : mFolders(std::move(folders)), mLanguage(std::move(language)) {
    // The watcher reports on this object's thread, so Install runs here although Find ran on a
    // worker.
    connect(&mLoading, &QFutureWatcherBase::finished, this, [this] {
        if (mLoaded) return;  // read here already, while the worker was busy
        Install(mLoading.result());
    });
}

SpellChecker::~SpellChecker() {
    // No worker may outlive the checker it reads for.
    mLoading.waitForFinished();
}

SpellChecker& SpellChecker::Shared() {
    std::unique_ptr<SpellChecker>& slot = SharedSlot();
    if (!slot) {
        slot = std::make_unique<SpellChecker>(
            QStringList{QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
                        QStringLiteral("/usr/share/myspell/dicts")},
            QLocale::system().name());
    }
    return *slot;
}

std::unique_ptr<SpellChecker> SpellChecker::ReplaceShared(std::unique_ptr<SpellChecker> checker) {
    std::swap(SharedSlot(), checker);
    return checker;
}

std::shared_ptr<SpellChecker::Found> SpellChecker::Find(const QStringList& folders,
                                                        const QString& language) {
    // The requested language is tried in every folder before en_US; with de_DE and folders A, B
    // the order is A/de_DE, B/de_DE, A/en_US, B/en_US.
    for (const QString& name : {language, QStringLiteral("en_US")}) {
        for (const QString& folder : folders) {
            const QString aff = folder + u'/' + name + QStringLiteral(".aff");
            const QString dic = folder + u'/' + name + QStringLiteral(".dic");
            if (name.isEmpty() || !QFileInfo(aff).isFile() || !QFileInfo(dic).isFile()) continue;
            auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                       QFile::encodeName(dic).constData());
            const QByteArray encoding = QByteArray::fromStdString(hunspell->get_dict_encoding());
            // A dictionary in an encoding Qt cannot convert is no use: try the next one.
            if (!QStringEncoder(encoding.constData()).isValid() ||
                !QStringDecoder(encoding.constData()).isValid()) {
                continue;
            }
            return std::make_shared<Found>(Found{std::move(hunspell), name, encoding});
        }
    }
    // A Found with no hunspell tells Install there is no dictionary, so every word then passes.
    return std::make_shared<Found>();
}

void SpellChecker::LoadInBackground() {
    if (mLoaded || mReading) return;
    mReading = true;
    // QtConcurrent::run copies the folders and language, so the worker touches no member of this
    // object.
    mLoading.setFuture(QtConcurrent::run(&SpellChecker::Find, mFolders, mLanguage));
}

void SpellChecker::Load() {
    // The worker's result is taken rather than reading the files twice; the finished handler then
    // finds mLoaded set and does nothing.
    if (mReading) {
        mLoading.waitForFinished();
        Install(mLoading.result());
    } else {
        Install(Find(mFolders, mLanguage));
    }
}

void SpellChecker::Install(const std::shared_ptr<Found>& found) {
    mLoaded = true;
    if (found->hunspell) {
        mHunspell = std::move(found->hunspell);
        mEncoder = QStringEncoder(found->encoding.constData());
        mDecoder = QStringDecoder(found->encoding.constData());
        mDictionary = found->name;
    }
    // Raised even when no dictionary was found, since loading is over either way.
    emit Loaded();
}

QString SpellChecker::Dictionary() {
    if (!mLoaded) Load();
    return mDictionary;
}

std::optional<std::string> SpellChecker::Encode(const QString& word) {
    // Resetting clears what an earlier word left, so hasError speaks for this word only.
    mEncoder.resetState();
    const QByteArray bytes = mEncoder.encode(word);
    if (mEncoder.hasError()) return std::nullopt;
    return bytes.toStdString();
}

bool SpellChecker::IsCorrect(const QString& word) {
    if (!mLoaded) Load();
    // With no dictionary every word passes and nothing is cached.
    if (!mHunspell) return true;
    const auto known = mKnown.constFind(word);
    if (known != mKnown.cend()) return *known;
    // A word the dictionary's encoding cannot hold is not in the dictionary.
    const std::optional<std::string> encoded = Encode(word);
    const bool correct = encoded && mHunspell->spell(*encoded);
    // The cache is emptied whole at kMaxKnown entries, so it never holds more than that many
    // answers.
    if (mKnown.size() >= kMaxKnown) mKnown.clear();
    mKnown.insert(word, correct);
    return correct;
}

QStringList SpellChecker::Suggestions(const QString& word, int count) {
    QStringList suggestions;
    if (!mLoaded) Load();
    if (!mHunspell) return suggestions;
    const std::optional<std::string> encoded = Encode(word);
    if (!encoded) return suggestions;
    for (const std::string& suggestion : mHunspell->suggest(*encoded)) {
        // A count of zero or less gives an empty list, since the check comes before the first
        // append.
        if (suggestions.size() >= count) break;
        mDecoder.resetState();
        const QString text = mDecoder.decode(QByteArrayView(suggestion));
        // A suggestion that fails to decode, or decodes to nothing, is dropped without using up
        // one of the count places.
        if (!mDecoder.hasError() && !text.isEmpty()) suggestions << text;
    }
    return suggestions;
}

QList<SpellChecker::Span> SpellChecker::Words(QStringView text, int from, int to) {
    QList<Span> words;
    const int size = static_cast<int>(text.size());
    to = qBound(0, to, size);
    // Back to the start of the word that `from` falls in.
    qsizetype i = qBound(0, from, size);
    // Stepping back over any surrogate keeps i off the middle of a pair; in "don't" with from 4, i
    // walks back over t, the apostrophe, n, o and d to 0.
    while (i > 0 && (IsWordPart(text[i - 1].unicode()) || text[i - 1].isSurrogate() ||
                     IsApostrophe(text[i - 1]))) {
        --i;
    }
    // Only a word's start must lie before `to`; the inner loop runs on to `size`, so a word
    // crossing `to` is returned whole.
    while (i < to) {
        int units = 1;
        if (!IsWordPart(CodePointAt(text, i, &units))) {
            i += units;
            continue;
        }
        const qsizetype start = i;
        bool digits = false;
        while (i < size) {
            const char32_t c = CodePointAt(text, i, &units);
            if (IsWordPart(c)) {
                digits = digits || QChar::isNumber(c);
                i += units;
            } else if (IsApostrophe(text[i]) && i + 1 < size &&
                       IsWordPart(CodePointAt(text, i + 1, &units))) {
                // Steps over the apostrophe alone; the letter after it is taken on the next turn.
                ++i;
            } else {
                break;
            }
        }
        // "mp3" or "1999" is skipped whole, yet i has still moved past it.
        if (!digits) words.append({static_cast<int>(start), static_cast<int>(i - start)});
    }
    return words;
}
