#include <initializer_list>

#include "main_window/win_main.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "tagging/tag_index.h"
#include "tagging/text_rules.h"
#include "tagging/word_tokens.h"

namespace {
// Word-derived hashtags stop here; the fixed ones always follow, uncapped.
constexpr qsizetype kWordHashtagCap = 20;

enum class TypeRow { MusicTrack, MusicVideo, Other };

// The key is matched ignoring case but untrimmed: " music-track" is not a music key.
TypeRow RowForKey(const QString& key) {
    if (EqualIgnoringCase(key, QStringLiteral("music-track"))) return TypeRow::MusicTrack;
    if (EqualIgnoringCase(key, QStringLiteral("music-video"))) return TypeRow::MusicVideo;
    return TypeRow::Other;
}

void AddAll(TagIndex& index, std::initializer_list<const char*> values) {
    for (const char* value : values) index.Add(QString::fromUtf8(value));
}
}  // namespace

TagList winMain::BuildTikTokHashtags(const TagList& tokens, const QString& typeKey) {
    TagList result;
    TagIndex index(result);
    for (const QString& token : tokens) {
        const QString body = CamelForHashtag(token);
        if (body.isEmpty()) continue;
        index.Add(QLatin1Char('#') + body);
        if (index.Count() >= kWordHashtagCap) break;
    }
    switch (RowForKey(typeKey)) {
        case TypeRow::MusicTrack:
            AddAll(index, {"#NewMusic", "#IndieArtist", "#NowPlaying", "#Songwriter"});
            break;
        case TypeRow::MusicVideo:
            AddAll(index, {"#MusicVideo", "#OfficialVideo", "#Visuals", "#DirectorLife"});
            break;
        case TypeRow::Other:
            AddAll(index, {"#ViralVideo", "#ContentCreator", "#CreatorTips"});
            break;
    }
    AddAll(index, {"#FYP", "#Divuv", "#TarnwickViralRuda"});
    return result;
}

// The tags come from the form's phrases, not from the word tokens; the tokens are taken
// only so that both builders are called alike.
TagList winMain::BuildYouTubeRuda(const TagList& /*tokens*/, const QString& typeKey) {
    TagList result;
    TagIndex index(result);
    const QString fields[] = {txtTitle()->Text(),       txtKeywords()->Text(),
                              txtDescription()->Text(), txtGenres()->Text(),
                              txtMood()->Text(),        txtCallToAction()->Text(),
                              txtAudience()->Text()};
    for (const QString& text : fields) AddPhrases(text, index);
    switch (RowForKey(typeKey)) {
        case TypeRow::MusicTrack:
            AddAll(index, {"new music release", "official audio"});
            break;
        case TypeRow::MusicVideo:
            AddAll(index, {"official music video", "cinematic visuals"});
            break;
        case TypeRow::Other:
            AddAll(index, {"viral video idea"});
            break;
    }
    // The display text comes from the window's selection, even when the key names another type.
    index.Add(SelectedVideoType());
    index.Add(QStringLiteral("tiktok trend inspiration"));
    return result;
}
