// The program's spell checker: one Hunspell dictionary, loaded on first use, with the answer
// for each word kept once it is known. The text areas have it loaded on a worker thread, so
// reading the dictionary never holds up the window.
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

class Hunspell;

class SpellChecker : public QObject {
    Q_OBJECT
  public:
    // Takes the dictionary of `language` (a locale name such as de_DE) from the first of
    // `folders` that holds it, else en_US; with neither, every word passes.
    SpellChecker(QStringList folders, QString language);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // The program's checker: the system's dictionary folders and the user's language.
    static SpellChecker& Shared();
    // Puts `checker` in the place of the program's checker and hands back the one it
    // replaces, so that tests can run without a dictionary.
    static std::unique_ptr<SpellChecker> ReplaceShared(std::unique_ptr<SpellChecker> checker);

    // True once the dictionary is in place, or known to be missing.
    bool IsLoaded() const { return mLoaded; }
    // Starts reading the dictionary on a worker thread, unless it is read or being read.
    // Loaded is raised on this object's thread once it is in place.
    void LoadInBackground();

    // Name of the dictionary in use ("en_US"); empty when there is none.
    QString Dictionary();
    // True for a known word, and for every word when there is no dictionary.
    bool IsCorrect(const QString& word);
    // At most `count` replacements for a misspelled word, best first.
    QStringList Suggestions(const QString& word, int count);

    struct Span {
        int start;
        int length;
    };
    // The words of `text` that reach into [from, to): runs of letters, with apostrophes only
    // inside them. Words holding digits (track numbers, years) are left out.
    static QList<Span> Words(QStringView text, int from, int to);

  signals:
    void Loaded();

  private:
    struct Found;
    // The first usable dictionary of `language`, else of en_US, in `folders`; runs on any
    // thread.
    static std::shared_ptr<Found> Find(const QStringList& folders, const QString& language);
    // Reads the dictionary here and now, or waits for the worker already reading it.
    void Load();
    void Install(const std::shared_ptr<Found>& found);
    // The word in the dictionary's encoding; none when the encoding cannot hold it.
    std::optional<std::string> Encode(const QString& word);

    QStringList mFolders;
    QString mLanguage;
    bool mLoaded = false;
    bool mReading = false;  // on the worker
    QFutureWatcher<std::shared_ptr<Found>> mLoading;
    std::unique_ptr<Hunspell> mHunspell;
    QString mDictionary;
    QStringEncoder mEncoder;
    QStringDecoder mDecoder;
    QHash<QString, bool> mKnown;
};
