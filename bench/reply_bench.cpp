// The AI reply path from the HTTP body to validated blocks: JSON parse, answer text, payload
// search, answer reading, both blocks and their validation. The cost should grow linearly
// with the reply's length.
#include <benchmark/benchmark.h>

#include <QString>

#include "ai/workflow/answer_reading.h"
#include "ai/workflow/output_validation.h"
#include "main_window/win_main.h"
#include "tagging/text_rules.h"

namespace {

// A completion body of about the given size: prose with placeholder braces, then the answer
// object. A tag-heavy body fills half its size with tags (the worst case: every tag is read,
// indexed, joined and checked); a prose-heavy one carries a normal answer after long prose,
// as a model that explains too much would send.
enum Shape { kTagHeavy, kProseHeavy };

QString Body(qsizetype targetBytes, Shape shape) {
    QString prose;
    const qsizetype proseBytes = shape == kTagHeavy ? targetBytes / 2 : targetBytes - 800;
    while (prose.size() < proseBytes) {
        prose += QStringLiteral("Here is a {placeholder} for your \"clip\", with notes. ");
    }
    JSONItem answer = JSONItem::NewObject();
    answer.SetValue(QStringLiteral("hook"), QStringLiteral("Midnight drive with the windows down"));
    JSONItem tiktok = JSONItem::NewArray(), youtube = JSONItem::NewArray();
    qsizetype size = prose.size();
    for (int i = 0; shape == kTagHeavy ? size < targetBytes : i < 20; ++i) {
        const QString hashtag = QStringLiteral("#NightDrive%1").arg(i);
        const QString tag = QStringLiteral("night drive %1").arg(i);
        tiktok.Add(hashtag);
        youtube.Add(tag);
        size += hashtag.size() + tag.size() + 6;
    }
    answer.SetValue(QStringLiteral("tiktok"), QVariant::fromValue(tiktok));
    answer.SetValue(QStringLiteral("youtube"), QVariant::fromValue(youtube));

    JSONItem message = JSONItem::NewObject();
    message.SetValue(QStringLiteral("role"), QStringLiteral("assistant"));
    message.SetValue(QStringLiteral("content"), prose + QStringLiteral("\n```json\n") +
                                                    answer.ToString() + QStringLiteral("\n```"));
    JSONItem choice = JSONItem::NewObject();
    choice.SetValue(QStringLiteral("index"), 0);
    choice.SetValue(QStringLiteral("message"), QVariant::fromValue(message));
    choice.SetValue(QStringLiteral("finish_reason"), QStringLiteral("stop"));
    JSONItem choices = JSONItem::NewArray();
    choices.Add(QVariant::fromValue(choice));
    JSONItem body = JSONItem::NewObject();
    body.SetValue(QStringLiteral("object"), QStringLiteral("chat.completion"));
    body.SetValue(QStringLiteral("choices"), QVariant::fromValue(choices));
    return body.ToString();
}

void ReplyToValidatedBlocks(benchmark::State& state) {
    const QString body = Body(state.range(0), Shape(state.range(1)));
    for (auto _ : state) {
        const JSONItem reply = JSONItem::Parse(body);
        const JSONItem message = reply.Value(QStringLiteral("choices"))
                                     .value<JSONItem>()
                                     .ValueAt(0)
                                     .value<JSONItem>()
                                     .Value(QStringLiteral("message"))
                                     .value<JSONItem>();
        const QString content =
            TrimBlank(winMain::ExtractAssistantContent(message.Value(QStringLiteral("content"))));
        const AnswerReading::Answer answer =
            AnswerReading::Read(winMain::ExtractJSONPayload(content));
        const QString tiktok = winMain::BuildHookTagBlock(
            answer.Hook, winMain::JoinValues(answer.TikTok, QStringLiteral(" ")));
        const QString youtube = winMain::BuildHookTagBlock(
            answer.Hook, winMain::JoinValues(answer.YouTube, QStringLiteral(", ")));
        QString reason;
        benchmark::DoNotOptimize(OutputValidation::ValidateBlocks(tiktok, youtube, reason));
        benchmark::DoNotOptimize(reason);
    }
    state.SetBytesProcessed(state.iterations() * body.toUtf8().size());
    state.counters["reply_bytes"] = double(body.toUtf8().size());
}

// The share of the JSON reader alone: the body parse, which every reply pays first.
void ReplyBodyParse(benchmark::State& state) {
    const QString body = Body(state.range(0), Shape(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(JSONItem::Parse(body));
    state.SetBytesProcessed(state.iterations() * body.toUtf8().size());
}

}  // namespace

// Arguments: the reply's size in bytes, then its shape (0 tag-heavy, 1 prose-heavy).
BENCHMARK(ReplyBodyParse)
    ->ArgsProduct({{1 << 10, 100 << 10, 1 << 20}, {kTagHeavy, kProseHeavy}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReplyToValidatedBlocks)
    ->ArgsProduct({{1 << 10, 100 << 10, 1 << 20}, {kTagHeavy, kProseHeavy}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
