/*
 * Checks the TikTok and YouTube result blocks against the format rules that the AI prompt asks
 * for. ExtractTagBlock splits each block at its first blank line into hook and tags. The hook then
 * goes through IsLikelyValidHook, and the tags are split on spaces for TikTok or commas for
 * YouTube, checked piece by piece and collected through AddUnique. ValidateBlocks runs TikTok,
 * then YouTube, then the equal-hook test, so reason always holds the first rule broken.
 */
#include "ai/workflow/output_validation.h"

#include "ai/workflow/workflow_text.h"
#include "main_window/win_main.h"
#include "platform/desktop_text_area.h"
#include "tagging/text_rules.h"

namespace {

// The bounds are inclusive and apply to the list Collect builds, not to the raw number of pieces.
constexpr qsizetype kMinTikTok = 14;
constexpr qsizetype kMaxTikTok = 20;
constexpr qsizetype kMinYouTube = 15;
constexpr qsizetype kMaxYouTube = 28;
constexpr qsizetype kMinHookLength = 8;

// Once a list is past its upper bound the count rule fails whatever follows, so it need not
// grow further; every piece is still checked, as a bad piece outranks a bad count.
void Collect(TagList& distinct, QStringView piece, qsizetype upperBound) {
    // Example: with kMaxTikTok of 20 a piece is still added at size 20, so the list can reach 21
    // and then stops; 21 is past the bound, so the count rule fails.
    if (distinct.size() <= upperBound) winMain::AddUnique(distinct, piece.toString());
}

// Whether CleanToken would keep anything (an ASCII letter or digit), without building the
// cleaned text for every one of a long reply's hashtags.
bool HasTokenCharacter(QStringView text) {
    // Only ASCII letters and digits count, so "#ñ" or "#_" is rejected.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            return true;
    }
    return false;
}

}  // namespace

bool winMain::IsLikelyValidHook(const QString& hook) {
    const QString line = TrimBlank(WorkflowText::ReplaceLineEndings(hook, QStringLiteral(" ")));
    // Example: "Hi there" has 8 characters and passes this test, while "Hi you" with 6 does not.
    if (WorkflowText::CharacterCount(line) < kMinHookLength) return false;
    if (line.contains(QLatin1Char('#'))) return false;
    // A comma with no space, as in "tag,tag,tag", looks like a tag list rather than a sentence.
    if (line.contains(QLatin1Char(',')) && !line.contains(QLatin1Char(' '))) return false;
    return true;
}

bool winMain::ValidateTikTokBlock(const QString& block, QString& reason) {
    QString hook, tags;
    if (!ExtractTagBlock(block, hook, tags)) {
        reason =
            QStringLiteral("TikTok output must contain a hook, then a blank line, then hashtags.");
        return false;
    }
    if (!IsLikelyValidHook(hook)) {
        reason = QStringLiteral("TikTok hook is missing or invalid.");
        return false;
    }
    TagList distinct;
    // Pieces are views: a reply may hold thousands of them, and few are ever kept.
    for (const QStringView raw : QStringView(tags).tokenize(u' ')) {
        // Repeated spaces give empty pieces, which are skipped rather than rejected.
        const QStringView piece = TrimBlank(raw);
        if (piece.isEmpty()) continue;
        if (!piece.startsWith(u'#')) {
            reason = QStringLiteral("TikTok tags must all begin with #.");
            return false;
        }
        // A lone "#" leaves an empty rest with no letter or digit, so it fails here.
        if (!HasTokenCharacter(piece.mid(1))) {
            reason = QStringLiteral("TikTok hashtags contain invalid characters.");
            return false;
        }
        Collect(distinct, piece, kMaxTikTok);
    }
    if (distinct.size() < kMinTikTok || distinct.size() > kMaxTikTok) {
        reason =
            QStringLiteral("TikTok output must contain 14 to 20 hashtags after the blank line.");
        return false;
    }
    return true;
}

bool winMain::ValidateYouTubeBlock(const QString& block, QString& reason) {
    QString hook, tags;
    if (!ExtractTagBlock(block, hook, tags)) {
        reason = QStringLiteral(
            "YouTube output must contain a hook, then a blank line, then comma-separated tags.");
        return false;
    }
    if (!IsLikelyValidHook(hook)) {
        reason = QStringLiteral("YouTube hook is missing or invalid.");
        return false;
    }
    TagList distinct;
    for (const QStringView raw : QStringView(tags).tokenize(u',')) {
        const QStringView piece = TrimBlank(raw);
        if (piece.isEmpty()) continue;
        // Unlike TikTok, a "#" anywhere in a piece rejects it, not only at the start.
        if (piece.contains(u'#')) {
            reason = QStringLiteral("YouTube tags cannot contain # characters.");
            return false;
        }
        Collect(distinct, piece, kMaxYouTube);
    }
    if (distinct.size() < kMinYouTube || distinct.size() > kMaxYouTube) {
        reason = QStringLiteral(
            "YouTube output must contain 15 to 28 comma-separated tags after the blank line.");
        return false;
    }
    return true;
}

bool OutputValidation::ValidateBlocks(const QString& tiktok, const QString& youtube,
                                      QString& reason) {
    if (!winMain::ValidateTikTokBlock(tiktok, reason)) return false;
    if (!winMain::ValidateYouTubeBlock(youtube, reason)) return false;
    QString tiktokHook, tiktokTags, youtubeHook, youtubeTags;
    // The results are ignored because both blocks have already passed ExtractTagBlock in the
    // validators above.
    winMain::ExtractTagBlock(tiktok, tiktokHook, tiktokTags);
    winMain::ExtractTagBlock(youtube, youtubeHook, youtubeTags);
    // Both hooks are already trimmed by ExtractTagBlock, and letter case is ignored, so "My hook"
    // matches "my hook".
    if (!EqualIgnoringCase(tiktokHook, youtubeHook)) {
        reason = QStringLiteral("Both output fields must use the same hook above the blank line.");
        return false;
    }
    // Cleared on success so that a sentence from an earlier failure does not remain in reason.
    reason.clear();
    return true;
}

bool winMain::ValidateGeneratedTagFields(QString& reason) {
    // Both panes are read once: nothing can change them during the call.
    return OutputValidation::ValidateBlocks(txtTikTokHashtags()->Text(), txtYouTubeRuda()->Text(),
                                            reason);
}
