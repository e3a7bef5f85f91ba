// The program's spell checker: one Hunspell dictionary, loaded on first use, with the answer
// for each word kept once it is known.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

class Hunspell;

class SpellChecker {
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

  private:
    void Load();
    // The word in the dictionary's encoding; none when the encoding cannot hold it.
    std::optional<std::string> Encode(const QString& word);

    QStringList mFolders;
    QString mLanguage;
    bool mLoaded = false;
    std::unique_ptr<Hunspell> mHunspell;
    QString mDictionary;
    QStringEncoder mEncoder;
    QStringDecoder mDecoder;
    QHash<QString, bool> mKnown;
};
