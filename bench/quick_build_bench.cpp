// How the quick build's cost grows with the size of the form: generated forms of 1 KB to
// 1 MB, built through the real window (offscreen) and through the engine functions alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <functional>

#include "bench/window_bench_main.h"
#include "main_window/win_main.h"
#include "platform/desktop_services.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/spell_checker.h"
#include "tagging/tag_index.h"
#include "tagging/word_tokens.h"

namespace {
struct Form {
    QString title, description, keywords, genres, mood, audience, callToAction;
};

// Text of about `size` UTF-16 units: mostly distinct lower-case words (the costly case for
// the uniqueness checks), with the commas, semicolons, slashes, hashes and line breaks
// people paste, and a share of repeated words in other case.
QString GeneratedText(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QString text;
    text.reserve(size + 16);
    QStringList recent;
    while (text.size() < size) {
        QString word;
        if (!recent.isEmpty() && random.bounded(5) == 0) {
            word = recent.at(random.bounded(recent.size())).toUpper();
        } else {
            const int length = 3 + random.bounded(7);
            for (int i = 0; i < length; ++i) word += QChar(u'a' + random.bounded(26));
            if (recent.size() < 64)
                recent << word;
            else
                recent[random.bounded(64)] = word;
        }
        text += word;
        switch (random.bounded(12)) {
            case 0:
                text += QStringLiteral(", ");
                break;
            case 1:
                text += QStringLiteral("; ");
                break;
            case 2:
                text += QStringLiteral("\n");
                break;
            case 3:
                text += QStringLiteral(" #");
                break;
            case 4:
                text += QStringLiteral("/");
                break;
            default:
                text += QLatin1Char(' ');
        }
    }
    return text;
}

Form GeneratedForm(qsizetype size) {
    return Form{GeneratedText(qMin<qsizetype>(60, size / 10), 1),
                GeneratedText(size * 45 / 100, 2),
                GeneratedText(size * 30 / 100, 3),
                GeneratedText(size * 5 / 100, 4),
                GeneratedText(size * 5 / 100, 5),
                GeneratedText(size * 5 / 100, 6),
                GeneratedText(size * 5 / 100, 7)};
}

// The user's wait from the click to both panes drawn. Row argument 1 picks the panes' state
// before the press: 0, holding the same result already (a second press); 1, empty (the first
// press after filling the form).
void WindowQuickBuild(benchmark::State& state) {
    const Form form = GeneratedForm(state.range(0));
    const bool emptyPanes = state.range(1) != 0;
    winMain* window = winMain::Instance();
    window->txtTitle()->SetText(form.title);
    window->txtDescription()->SetText(form.description);
    window->txtKeywords()->SetText(form.keywords);
    window->txtGenres()->SetText(form.genres);
    window->txtMood()->SetText(form.mood);
    window->txtAudience()->SetText(form.audience);
    window->txtCallToAction()->SetText(form.callToAction);
    const auto clearPanes = [window] {
        window->txtTikTokHashtags()->SetText(QString());
        window->txtYouTubeRuda()->SetText(QString());
    };
    clearPanes();
    // The filled form is drawn before timing starts: its first paint is not the build's.
    QApplication::processEvents();
    for (auto _ : state) {
        window->GenerateQuickRuda();
        QApplication::processEvents();
        if (emptyPanes) {
            state.PauseTiming();
            clearPanes();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    window->GenerateQuickRuda();
    state.counters["tags"] = window->txtYouTubeRuda()->Text().count(QLatin1Char(','));
    state.counters["tiktok_chars"] = window->txtTikTokHashtags()->Text().size();
    state.counters["youtube_chars"] = window->txtYouTubeRuda()->Text().size();
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void EngineQuickBuild(benchmark::State& state) {
    const Form form = GeneratedForm(state.range(0));
    const QString* fields[] = {&form.title, &form.description, &form.keywords,    &form.genres,
                               &form.mood,  &form.audience,    &form.callToAction};
    for (auto _ : state) {
        // As the quick build does it: one indexed list across all the fields.
        TagList tokens;
        TagList phrases;
        TagIndex tokenIndex(tokens);
        TagIndex phraseIndex(phrases);
        for (const QString* field : fields) AddWordTokens(*field, tokenIndex);
        for (const QString* field : fields) AddPhrases(*field, phraseIndex);
        const TagList tiktok = winMain::BuildTikTokHashtags(tokens, QStringLiteral("music-video"));
        benchmark::DoNotOptimize(winMain::JoinValues(tiktok, QStringLiteral(" ")));
        benchmark::DoNotOptimize(winMain::JoinValues(phrases, QStringLiteral(", ")));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// A user's paste of `text(i)` into the description area on the i-th run, timed until the area
// has settled: laid out, drawn, and the words on show checked and marked. Row argument 1 turns
// spell checking on (1) or off (0); the dictionary is read before timing starts.
void TimePastes(benchmark::State& state, const std::function<QString(quint32)>& text) {
    DesktopTextArea* area = winMain::Instance()->txtDescription();
    area->SetSetting(QStringLiteral("AllowSpellChecking"), state.range(1) != 0);
    area->setFocus();
    SpellChecker::Shared().IsCorrect(QStringLiteral("night"));
    quint32 run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        area->SetText(QString());
        QApplication::clipboard()->setText(text(++run));
        QApplication::processEvents();
        state.ResumeTiming();
        area->paste();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    area->SetSetting(QStringLiteral("AllowSpellChecking"), true);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Generated text with line breaks every dozen words or so, the same on every run.
void PasteIntoArea(benchmark::State& state) {
    const QString text = GeneratedText(state.range(0), 8);
    TimePastes(state, [&text](quint32) { return text; });
}

// One paragraph of about `size` UTF-16 units of words no dictionary holds (pasted hashtags,
// say), new words for every `seed`.
QString MisspelledParagraph(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QString text;
    text.reserve(size + 16);
    while (text.size() < size) {
        text += QStringLiteral("#");
        for (int i = 3 + random.bounded(8); i > 0; --i) text += QChar(u'a' + random.bounded(26));
        text += QLatin1Char(' ');
    }
    return text;
}

// One paragraph in which every word is marked; new words on every run, so that none of those
// on show is known to the checker yet.
void PasteMisspelledParagraph(benchmark::State& state) {
    TimePastes(state, [&state](quint32 run) { return MisspelledParagraph(state.range(0), run); });
}
}  // namespace

BENCHMARK(WindowQuickBuild)
    ->ArgsProduct({{1 << 10, 10 << 10, 100 << 10, 1 << 20}, {0, 1}})
    ->ArgNames({"bytes", "empty_panes"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EngineQuickBuild)
    ->Arg(1 << 10)
    ->Arg(10 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(PasteIntoArea)
    ->ArgsProduct({{1 << 20}, {0, 1}})
    ->ArgNames({"bytes", "spelling"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(PasteMisspelledParagraph)
    ->ArgsProduct({{1 << 20}, {0, 1}})
    ->ArgNames({"bytes", "spelling"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
