/*
 * Builds the quick tags once the title, description and keywords are not all blank. Seven form
 * fields become one case-blind, duplicate-free token list, which is turned into TikTok hashtags
 * and YouTube tags for the selected type key.
 */
#include "main_window/win_main.h"
#include "platform/desktop_services.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "tagging/tag_index.h"
#include "tagging/text_rules.h"
#include "tagging/word_tokens.h"

void winMain::GenerateQuickRuda() {
    // A later field is read only while the earlier ones are blank.
    if (IsBlank(txtTitle()->Text()) && IsBlank(txtDescription()->Text()) &&
        IsBlank(txtKeywords()->Text())) {
        MessageBox(QStringLiteral("Describe the clip or add a few keywords first."));
        txtDescription()->setFocus();
        return;
    }

    // Field order decides which words lead the hashtags and so which fit under their cap.
    TagList tokens;
    {
        // One index over all seven fields drops a word already taken from an earlier field and
        // keeps its first spelling. The inner scope ends the index before the tokens are read.
        TagIndex index(tokens);
        const QString fields[] = {txtTitle()->Text(),       txtDescription()->Text(),
                                  txtKeywords()->Text(),    txtGenres()->Text(),
                                  txtMood()->Text(),        txtAudience()->Text(),
                                  txtCallToAction()->Text()};
        for (const QString& text : fields) AddWordTokens(text, index);
    }

    const TagList tiktok = BuildTikTokHashtags(tokens, SelectedVideoTypeKey());
    const TagList youtube = BuildYouTubeRuda(tokens, SelectedVideoTypeKey());
    // Hashtags are joined by a blank, YouTube tags by a comma and a blank.
    txtTikTokHashtags()->SetText(JoinValues(tiktok, QStringLiteral(" ")));
    txtYouTubeRuda()->SetText(JoinValues(youtube, QStringLiteral(", ")));
    SetBusyState(false, QStringLiteral("Quick tags built ") + SQLDateTimeNow());
}
