// The user prompt of one AI request, built anew from the form for every attempt.
#include "ai/workflow/workflow_text.h"
#include "main_window/win_main.h"
#include "platform/desktop_check_box.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "tagging/text_rules.h"

// Each form field becomes one "Label: value" line after trimming, so a blank field still sends its
// label with nothing after it.
QString winMain::BuildAIPrompt(const QString& feedback) {
    TagList lines;
    lines << QStringLiteral("Title: ") + TrimBlank(txtTitle()->Text())
          << QStringLiteral("Content type: ") + SelectedVideoType()
          << QStringLiteral("Video type key: ") + SelectedVideoTypeKey()
          << QStringLiteral("Genres: ") + TrimBlank(txtGenres()->Text())
          << QStringLiteral("Description: ") + TrimBlank(txtDescription()->Text())
          << QStringLiteral("Keywords: ") + TrimBlank(txtKeywords()->Text())
          << QStringLiteral("Mood: ") + TrimBlank(txtMood()->Text())
          << QStringLiteral("Audience: ") + TrimBlank(txtAudience()->Text())
          << QStringLiteral("CallToAction: ") + TrimBlank(txtCallToAction()->Text());
    // Each checkbox picks exactly one of two instruction lines, so the prompt always has both
    // style lines whatever is ticked.
    lines << (chkIncludeHooks()->Value()
                  ? QStringLiteral("Make sure 2-3 hashtags feel like strong hooks or POV lines.")
                  : QStringLiteral("Hooks should remain subtle unless they are undeniably viral."));
    lines << (chkBoostCommunity()->Value()
                  ? QStringLiteral("Blend in 2-3 community or trend tags that match the vibe.")
                  : QStringLiteral(
                        "Keep community/trend tags minimal unless they elevate the concept."));
    // Feedback is the reason a previous answer failed validation; blank feedback means a first
    // attempt, and no failure lines are added.
    const QString reason = TrimBlank(feedback);
    if (!reason.isEmpty()) {
        lines << QStringLiteral("The previous response failed validation: ") + reason
              << QStringLiteral("Regenerate from scratch and satisfy every format rule exactly.");
    }
    // The counts asked for here (14 to 20 TikTok hashtags, 15 to 28 YouTube tags, one shared hook
    // with no hashtags) are the same numbers that output_validation.cpp checks, so the two must be
    // changed together.
    lines
        << QStringLiteral(
               "Return ONLY valid JSON in this format: "
               R"({"hook":"Example hook line","tiktok":["#Example"],"youtube":["tag one"]}.)")
        << QStringLiteral("Do not wrap the JSON block in markdown and do not echo the input JSON.")
        << QStringLiteral(
               "Do not include any explanations or reasoning text; output only that JSON object.")
        << QStringLiteral(R"(ALWAYS include "hook", "tiktok", and "youtube" keys.)")
        << QStringLiteral(
               "The hook must be a single compelling sentence and must not contain hashtags.")
        << QStringLiteral(
               "Use the exact same hook for both the TikTok and YouTube output sections.")
        << QStringLiteral(
               "TikTok hashtags must be 14-20, short, varied, high-energy, mixing trending and "
               "niche words.")
        << QStringLiteral(
               "YouTube tags must be 15-28 comma-ready phrases, no hash symbols, ready to paste.");
    // Joined with WorkflowText::kLineEnding, so each entry of the list becomes one line of the
    // prompt.
    return JoinValues(lines, QString(WorkflowText::kLineEnding));
}
