// The program's one white-space rule and its one case rule: every trim, blank test and
// case-blind comparison goes through here, so a no-break space or a tab counts the same in
// the form checks, the tag engine and the AI workflow.
#pragma once

#include <QString>
#include <QStringView>

// True for the characters the program treats as white space: Qt's Unicode space set (blank,
// tab, line feed, carriage return, vertical tab, form feed, next line, no-break space and the
// other Unicode space separators). All of them lie in the Basic Multilingual Plane.
bool IsWhiteSpace(char32_t c);

// The text without white space at either end (line endings included).
QString TrimBlank(const QString& text);
QStringView TrimBlank(QStringView text);

// True when the text is empty once trimmed.
bool IsBlank(const QString& text);

// The text upper-cased: locale-independent, full Unicode mapping (so 'ß' becomes 'SS').
QString UpperCase(QStringView text);

// True when both texts are equal once upper-cased (locale-independent, full Unicode mapping,
// so 'ß' meets 'SS'); nothing is trimmed.
bool EqualIgnoringCase(const QString& a, const QString& b);
