// Text helpers the AI workflow shares beside the program's trim and case rules
// (tagging/text_rules.h): line endings and lengths in characters.
#pragma once

#include <QString>
#include <QStringView>

namespace WorkflowText {

// The program's line ending, used to join prompt lines and output blocks.
inline constexpr QChar kLineEnding = QLatin1Char('\n');

// Every CR LF pair, lone CR and lone LF becomes one copy of the replacement.
QString ReplaceLineEndings(const QString& text, const QString& replacement);
// Length in characters (code points), not UTF-16 units.
qsizetype CharacterCount(QStringView text);

}  // namespace WorkflowText
