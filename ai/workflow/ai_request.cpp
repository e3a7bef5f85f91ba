// One attempt of an AI generation, and the retries that follow a refused answer.
#include <exception>

#include "ai/client/groq_api.h"
#include "ai/workflow/workflow_text.h"
#include "main_window/win_main.h"
#include "platform/desktop_services.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/exceptions.h"
#include "tagging/text_rules.h"

namespace {

// Retries after the first attempt, so at most four requests are sent for one generation.
constexpr qint64 kMaxRetries = 3;

}  // namespace

// True means the request went out; the answer arrives later through the Groq events, not through
// this return value.
bool winMain::SendAIRequest(const QString& feedback) {
    if (IsBlank(txtTitle()->Text()) && IsBlank(txtDescription()->Text()) &&
        IsBlank(txtKeywords()->Text())) {
        MessageBox(QStringLiteral("Add a title, description, or keywords before asking AI."));
        txtDescription()->setFocus();
        return false;
    }
    // Reads the cached key, then the client's key, then the key file.
    const QString key = LoadGroqApiKey();
    if (IsBlank(key)) {
        MessageBox(
            QStringLiteral("Add your AI service API key to Groq Key.txt or in the inspector."));
        return false;
    }

    // Blank feedback marks a fresh generation and resets the retry count; a retry keeps the count
    // RetryAIRequest has just raised.
    const bool firstAttempt = IsBlank(feedback);
    if (firstAttempt) mAIRetryCount = 0;

    GroqAPI* groq = Groq();
    groq->APIKey = key;
    // With Memory off each attempt sends only the system message and the new prompt, so a refused
    // answer is not carried into the retry.
    groq->Memory = false;
    groq->SystemMessage =
        QStringLiteral("You create viral social metadata for musicians and creators.");
    groq->MaxTokens = 1024;
    groq->Temperature = 0.7;
    groq->AddMessage(QStringLiteral("user"), BuildAIPrompt(feedback));

    mAwaitingAI = true;
    // Example: on the second retry mAIRetryCount is 2, so the status reads "Retrying AI validation
    // (2/3)...".
    SetBusyState(true, firstAttempt ? QStringLiteral("Requesting AI inspiration...")
                                    : QStringLiteral("Retrying AI validation (%1/%2)...")
                                          .arg(mAIRetryCount)
                                          .arg(kMaxRetries));

    QString failure;
    try {
        groq->SendChatCompletionRequest();
        return true;
    } catch (const RuntimeException& e) {
        failure = e.Message;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        // Whatever the connection throws, the window must not stay busy.
    }
    // Sending failed, so no reply is coming; the awaiting flag and busy state are cleared here
    // instead of in a reply handler.
    mAwaitingAI = false;
    SetBusyState(false, QStringLiteral("Unable to reach AI service: ") + failure);
    return false;
}

bool winMain::RetryAIRequest(const QString& feedback) {
    // Example: with a count of 3 no fourth retry is sent and false is returned, leaving the caller
    // to give up.
    if (mAIRetryCount >= kMaxRetries) return false;
    ++mAIRetryCount;
    return SendAIRequest(feedback);
}
