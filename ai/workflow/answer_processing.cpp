// One AI answer: into the two panes, through validation, then accepted, retried or given up.
#include "ai/workflow/answer_reading.h"
#include "ai/workflow/workflow_text.h"
#include "main_window/win_main.h"
#include "platform/desktop_services.h"
#include "platform/desktop_text_area.h"
#include "tagging/text_rules.h"

bool winMain::ProcessAIContent(const QString& content) {
    const QString reply = TrimBlank(content);
    const AnswerReading::Answer answer = AnswerReading::Read(ExtractJSONPayload(reply));
    if (answer.IsUsable()) {
        ApplyAIResult(answer.Hook, answer.TikTok, answer.YouTube);
    } else {
        // Nothing usable: the reply itself goes into both panes, so the user sees what came
        // back and validation names what is wrong with it.
        txtTikTokHashtags()->SetText(reply);
        txtYouTubeRuda()->SetText(reply);
    }

    QString reason;
    if (ValidateGeneratedTagFields(reason)) return true;
    if (RetryAIRequest(reason)) return false;

    mAwaitingAI = false;
    SetBusyState(false, QStringLiteral("AI output invalid after retries"));
    MessageBox(QStringLiteral("AI could not generate a valid hook/tag layout after %1 attempts.")
                   .arg(mAIRetryCount + 1));
    return false;
}
