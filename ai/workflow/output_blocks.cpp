// The hook-and-tags block of each result pane: writing it, reading it back, and filling both
// panes from one answer.
#include "ai/workflow/workflow_text.h"
#include "main_window/win_main.h"
#include "platform/desktop_text_area.h"
#include "tagging/text_rules.h"

using WorkflowText::kLineEnding;
using WorkflowText::ReplaceLineEndings;

QString winMain::BuildHookTagBlock(const QString& hook, const QString& tags) {
    return TrimBlank(hook) + kLineEnding + kLineEnding + TrimBlank(tags);
}

bool winMain::ExtractTagBlock(const QString& text, QString& hook, QString& tags) {
    const QString normalised = TrimBlank(ReplaceLineEndings(text, QString(kLineEnding)));
    if (normalised.isEmpty()) return false;
    const QString emptyLine = QString(kLineEnding) + kLineEnding;
    const qsizetype split = normalised.indexOf(emptyLine);
    if (split < 0) return false;
    hook = TrimBlank(normalised.left(split));
    tags = TrimBlank(normalised.mid(split + emptyLine.size()));
    return true;
}

void winMain::ApplyAIResult(const QString& hook, const TagList& tiktok, const TagList& youtube) {
    QString line = TrimBlank(hook);
    if (line.isEmpty()) {
        // The description is read now, not when the request went out: the form stays editable.
        line = TrimBlank(ReplaceLineEndings(txtDescription()->Text(), QStringLiteral(" ")));
    }
    txtTikTokHashtags()->SetText(BuildHookTagBlock(line, JoinValues(tiktok, QStringLiteral(" "))));
    txtYouTubeRuda()->SetText(BuildHookTagBlock(line, JoinValues(youtube, QStringLiteral(", "))));
}
