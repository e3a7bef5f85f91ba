// The handlers of the chat client's two events: every request ends here or starts its retry.
#include "ai/client/groq_api.h"
#include "ai/workflow/workflow_text.h"
#include "main_window/win_main.h"
#include "platform/desktop_label.h"
#include "platform/desktop_services.h"
#include "tagging/text_rules.h"

namespace {

bool IsItem(const Value& value) { return value.metaType() == QMetaType::fromType<JSONItem>(); }

QString RoleOf(const JSONItem& message) {
    const Value role = message.Lookup(QStringLiteral("role"), QString());
    return IsItem(role) ? QString() : role.toString();
}

// The text of the newest assistant message; an earlier one is never used.
QString ReplyText(const JSONItem& history) {
    for (int i = history.Count() - 1; i >= 0; --i) {
        const Value element = history.ValueAt(i);
        if (!IsItem(element)) continue;
        const JSONItem message = element.value<JSONItem>();
        if (!message.IsObject()) continue;
        if (!EqualIgnoringCase(RoleOf(message), QStringLiteral("assistant"))) continue;
        QString text =
            winMain::ExtractAssistantContent(message.Lookup(QStringLiteral("content"), Value()));
        // Reasoning models may leave the content blank and put the answer here instead.
        if (IsBlank(text) && message.HasName(QStringLiteral("reasoning")))
            text = winMain::ExtractAssistantContent(message.Value(QStringLiteral("reasoning")));
        return text;
    }
    return {};
}

// The request is over and brought no answer. A status written when the busy state was left
// (given up, failed send) stays.
void EndWithoutAnswer(winMain& window) {
    window.mAwaitingAI = false;
    if (window.mIsBusy) window.SetBusyState(false, QStringLiteral("AI response incomplete"));
}

}  // namespace

void winMain::Groq_ResponseReceived(GroqAPI& sender, const QString& kind, JSONItem data) {
    Q_UNUSED(sender);
    if (EqualIgnoringCase(kind, QStringLiteral("available.models"))) {
        lblStatus()->SetText(QStringLiteral("AI models ready"));
        // Nothing in the program asks for the model list, so one that arrives while a
        // generation waits answered its completion request: that request is over, and the
        // window must not stay busy.
        if (mAwaitingAI) EndWithoutAnswer(*this);
        return;
    }
    if (!EqualIgnoringCase(kind, QStringLiteral("chat.completion"))) return;

    // The data is the client's live history, which a retry empties and refills: take the
    // reply text before anything can send.
    const QString reply = data.IsArray() ? ReplyText(data) : QString();
    if (!IsBlank(reply)) {
        if (ProcessAIContent(reply)) {
            mAwaitingAI = false;
            SetBusyState(false, QStringLiteral("AI tags ready ") + SQLDateTimeNow());
            return;
        }
        if (mAwaitingAI) return;
    } else if (RetryAIRequest(QStringLiteral("The response content was empty."))) {
        return;
    }

    EndWithoutAnswer(*this);
}

void winMain::Groq_ErrorReceived(GroqAPI& sender, const QString& url, qint64 status,
                                 const QString& body) {
    Q_UNUSED(sender);
    Q_UNUSED(url);
    mAwaitingAI = false;
    if (status == 0) {
        // No HTTP reply at all: the body is the connection's reason (refused, time-out,
        // certificate), which tells the user more than a status number would.
        SetBusyState(false, QStringLiteral("Unable to reach AI service: ") + body);
        return;
    }
    SetBusyState(false, QStringLiteral("Groq error ") + QString::number(status));
}
