// The client of the OpenAI-compatible chat-completion service: settings, message history,
// the request, and the reply reported through ResponseReceived or ErrorReceived.
#pragma once

#include <QString>

#include "platform/class_record.h"
#include "platform/event.h"
#include "platform/json_item.h"
#include "platform/url_connection.h"
#include "platform/value.h"

class GroqAPI : public URLConnection {
    Q_OBJECT

  public:
    // Where the service lives when the settings file names no other address.
    static constexpr const char* kDefaultBaseURL = "https://api.groq.com";
    static constexpr const char* kCompletionsPath = "/openai/v1/chat/completions";
    static constexpr const char* kModelsPath = "/openai/v1/models";
    static constexpr int kTimeoutSeconds = 60;
    static constexpr const char* kClassName = "GroqAPI";
    static ClassRecord BuildClassRecord();

    explicit GroqAPI(QObject* parent = nullptr);

    // Read whenever a message is added or a request is built.
    QString APIKey;
    qint64 MaxTokens = 1024;
    qint64 max_context_tokens = 8192;
    bool Memory = false;
    QString Model = QStringLiteral("llama-3.3-70b-specdec");
    ::Value Stop;  // nothing is written as null
    QString SystemMessage;
    double Temperature = 1.0;
    double TopP = 1.0;

    // The service's base address, taken from the settings when the client is made.
    QString BaseURL;
    // How long a request may wait for the server.
    int TimeoutSeconds = kTimeoutSeconds;

    // Replies that are not a usable answer: a status other than 200, a status-200 body that
    // cannot be read, or no HTTP reply at all (status 0, the reason as the body).
    Event<void(GroqAPI&, const QString& url, qint64 status, const QString& body)> ErrorReceived;
    // "chat.completion" with the live history, or "available.models" with the model list.
    Event<void(GroqAPI&, const QString& kind, JSONItem data)> ResponseReceived;

    // Gives the client a new, empty history.
    virtual void Constructor();
    virtual void AddMessage(const QString& role, const QString& content);
    virtual void GetAvailableModels();
    virtual void SendChatCompletionRequest();

    // The live history (not a copy).
    JSONItem History() const { return pMessages; }

  protected:
    void Event_ContentReceived(const QString& url, qint64 status, const QString& body) override;
    void Event_Error(const QString& url, const QString& message) override;

  private:
    QString ConstructRequestBody() const;
    void CheckContextWindowUsage(qint64 totalTokens);
    QString Address(const char* path) const;
    void SetHeaders();

    JSONItem pMessages;
};
