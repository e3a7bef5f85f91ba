// The AI reply path as the program takes it, through the real window (offscreen): the HTTP body
// into the chat client, the answer text out of the history, both blocks written into the result
// panes, their validation, and the panes laid out and painted. Replies of 1, 4 and 16 KB are
// the real range; 1 MB is a stress row with no goal.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include "ai/client/groq_api.h"
#include "bench/window_bench_main.h"
#include "main_window/win_main.h"
#include "platform/desktop_label.h"
#include "platform/desktop_services.h"
#include "platform/desktop_text_area.h"
#include "tests/support/chat_replies.h"

namespace {

// The client's HTTP entry point is protected: this reaches it as the connection does.
struct ReplyDelivery : GroqAPI {
    using GroqAPI::Event_ContentReceived;
};

void Deliver(GroqAPI& client, const QString& body) {
    (client.*&ReplyDelivery::Event_ContentReceived)(QStringLiteral("https://bench/"), 200, body);
}

// A completion body of about the given size: prose with placeholder braces, then the answer
// object. A tag-heavy body fills half its size with tags (the costliest answer: every tag is
// read, written into a pane and checked, and past a few dozen the answer is refused); a
// prose-heavy one carries a normal, accepted answer after long prose, as a model that explains
// too much would send.
enum Shape { kTagHeavy, kProseHeavy };

QString Body(qsizetype targetBytes, Shape shape) {
    QString prose;
    const qsizetype proseBytes = shape == kTagHeavy ? targetBytes / 2 : targetBytes - 900;
    while (prose.size() < proseBytes) {
        prose += QStringLiteral("Here is a {placeholder} for your \"clip\", with notes. ");
    }
    QStringList tiktok, youtube;
    qsizetype size = prose.size();
    for (int i = 0; shape == kTagHeavy ? size < targetBytes : i < 20; ++i) {
        tiktok << QStringLiteral("#NightDrive%1").arg(i);
        youtube << QStringLiteral("night drive %1").arg(i);
        size += tiktok.last().size() + youtube.last().size() + 6;
    }
    const QString answer =
        Answer(QStringLiteral("Midnight drive with the windows down"), tiktok, youtube);
    return QString::fromUtf8(
        Completion(prose + QStringLiteral("\n```json\n") + answer + QStringLiteral("\n```")));
}

void ReplyToFilledPanes(benchmark::State& state) {
    const QString body = Body(state.range(0), Shape(state.range(1)));
    winMain* window = winMain::Instance();
    GroqAPI& client = *window->Groq();
    window->txtTikTokHashtags()->SetText(QString());
    window->txtYouTubeRuda()->SetText(QString());
    // The last attempt: a refused answer then ends the request instead of sending a retry.
    window->mAIRetryCount = 3;
    QApplication::processEvents();
    for (auto _ : state) {
        // As a request in flight leaves them: a history without the previous answer, the
        // window busy and waiting.
        client.Constructor();
        window->SetBusyState(true, QStringLiteral("Requesting AI inspiration..."));
        window->mAwaitingAI = true;
        Deliver(client, body);
        QApplication::processEvents();
    }
    if (window->txtYouTubeRuda()->Text().isEmpty()) state.SkipWithError("the panes stayed empty");
    QString reason;
    const bool accepted = window->ValidateGeneratedTagFields(reason);
    // An accepted reply must end the request as a real one does, with no error after it.
    if (accepted && !window->lblStatus()->Text().startsWith(QStringLiteral("AI tags ready")))
        state.SkipWithError("an accepted reply did not end as ready");
    state.counters["accepted"] = accepted ? 1 : 0;
    state.counters["reply_bytes"] = double(body.toUtf8().size());
    state.SetBytesProcessed(state.iterations() * body.toUtf8().size());
}

}  // namespace

// Arguments: the reply's size in bytes, then its shape (0 tag-heavy, 1 prose-heavy).
BENCHMARK(ReplyToFilledPanes)
    ->ArgsProduct({{1 << 10, 4 << 10, 16 << 10, 1 << 20}, {kTagHeavy, kProseHeavy}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
