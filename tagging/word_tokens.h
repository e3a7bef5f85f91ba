// The one-pass walks behind winMain::AppendWordTokens and winMain::AppendPhrases, adding to
// an indexed list so that a caller filling one list from several fields indexes it once.
#pragma once

#include <QString>

class TagIndex;

void AddWordTokens(const QString& text, TagIndex& index);
void AddPhrases(const QString& text, TagIndex& index);
