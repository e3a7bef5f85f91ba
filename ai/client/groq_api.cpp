/*
 * Talks to an OpenAI-compatible chat service over HTTP on top of URLConnection. AddMessage builds
 * the message history, SendChatCompletionRequest or GetAvailableModels sends a request, and the
 * reply comes back later through Event_ContentReceived or Event_Error rather than as a return
 * value. Replies are read with the JSONException-throwing helpers in the anonymous namespace.
 * Every reading failure becomes ErrorReceived, while a usable completion is appended to the
 * history and reported with it through ResponseReceived. Settings such as Model, Temperature and
 * SystemMessage are read when a message is added or a body is built, so they must be set before
 * those calls.
 */
#include "ai/client/groq_api.h"

#include "platform/exceptions.h"
#include "platform/settings.h"

namespace {

// Whitespace-only text counts as blank, so AddMessage drops content such as "   " just as it drops
// an empty string.
bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

// A nested object or array arrives as a JSONItem wrapped in the Value; any other meta type is a
// scalar or nothing.
bool IsItem(const Value& value) { return value.metaType() == QMetaType::fromType<JSONItem>(); }

// Reading failures are all JSONException, so the guard below tells them apart from whatever
// else a ResponseReceived handler might throw.
Value Member(const JSONItem& parent, const QString& name) {
    // Only presence is tested here: a member whose value is null still passes, and each caller
    // checks the kind it needs.
    if (!parent.HasName(name))
        throw JSONException(QStringLiteral("The reply has no \"%1\".").arg(name));
    return parent.Value(name);
}

JSONItem ObjectMember(const JSONItem& parent, const QString& name) {
    const Value value = Member(parent, name);
    // Both tests are needed, because a Value holding a JSONItem may still be the wrong kind, an
    // array where an object belongs.
    if (!IsItem(value) || !value.value<JSONItem>().IsObject())
        throw JSONException(QStringLiteral("\"%1\" is not a JSON object.").arg(name));
    return value.value<JSONItem>();
}

JSONItem ArrayMember(const JSONItem& parent, const QString& name) {
    const Value value = Member(parent, name);
    if (!IsItem(value) || !value.value<JSONItem>().IsArray())
        throw JSONException(QStringLiteral("\"%1\" is not a JSON array.").arg(name));
    return value.value<JSONItem>();
}

// Called only for its throw, as a presence check whose value is discarded.
void RequireMember(const JSONItem& parent, const QString& name) { Member(parent, name); }

}  // namespace

// BaseURL is read once, when the client is made, so a later change to the settings does not reach
// an existing instance.
GroqAPI::GroqAPI(QObject* parent)
    : URLConnection(parent),
      BaseURL(Settings::ReadText(Settings::kServiceBaseURL, QString::fromLatin1(kDefaultBaseURL))),
      pMessages(JSONItem::NewArray()) {}

// Replaces the history with a new, empty array; the settings fields keep their values.
void GroqAPI::Constructor() { pMessages = JSONItem::NewArray(); }

void GroqAPI::AddMessage(const QString& role, const QString& content) {
    static const QStringList kRoles{QStringLiteral("user"), QStringLiteral("assistant"),
                                    QStringLiteral("system")};
    // The role is compared ignoring case but stored as given, so "User" is accepted and sent as
    // "User". Unknown roles and blank content leave the history untouched.
    if (!kRoles.contains(role, Qt::CaseInsensitive)) return;
    if (IsBlank(content)) return;
    // With Memory off, the history is emptied before every message, so one call leaves at most the
    // system entry and this message.
    if (!Memory) pMessages.RemoveAll();
    // The system entry is inserted only when the first entry is not already one, so with Memory on
    // repeated calls do not stack copies; a later change to SystemMessage does not replace an
    // existing entry.
    if (!IsBlank(SystemMessage)) {
        bool hasSystem = false;
        if (pMessages.Count() > 0) {
            const Value first = pMessages.ValueAt(0);
            hasSystem = IsItem(first) &&
                        first.value<JSONItem>()
                                .Lookup(QStringLiteral("role"), Value())
                                .toString()
                                .compare(QLatin1String("system"), Qt::CaseInsensitive) == 0;
        }
        if (!hasSystem) {
            JSONItem system = JSONItem::NewObject();
            system.SetValue(QStringLiteral("role"), QStringLiteral("system"));
            system.SetValue(QStringLiteral("content"), SystemMessage);
            pMessages.Insert(0, QVariant::fromValue(system));
        }
    }
    JSONItem message = JSONItem::NewObject();
    message.SetValue(QStringLiteral("role"), role);
    message.SetValue(QStringLiteral("content"), content);
    pMessages.Add(QVariant::fromValue(message));
}

// The history goes into the body as it stands, next to the sampling settings under the service's
// field names.
QString GroqAPI::ConstructRequestBody() const {
    JSONItem body = JSONItem::NewObject();
    body.SetValue(QStringLiteral("messages"), QVariant::fromValue(pMessages));
    body.SetValue(QStringLiteral("model"), Model);
    body.SetValue(QStringLiteral("temperature"), Temperature);
    body.SetValue(QStringLiteral("max_tokens"), MaxTokens);
    body.SetValue(QStringLiteral("top_p"), TopP);
    body.SetValue(QStringLiteral("stop"), Stop);
    return body.ToString();
}

QString GroqAPI::Address(const char* path) const {
    QString base = BaseURL.trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QString::fromLatin1(path);
}

void GroqAPI::SetHeaders() {
    RequestHeader(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    // APIKey is read on every request, so a key set after construction is still used; a blank key
    // sends just "Bearer ".
    RequestHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + APIKey);
}

void GroqAPI::SendChatCompletionRequest() {
    // The body is built from the current history and settings before the headers and content are
    // set, then the request goes out.
    const QString body = ConstructRequestBody();
    SetHeaders();
    SetRequestContent(body, QStringLiteral("application/json"));
    Send(QStringLiteral("POST"), Address(kCompletionsPath), TimeoutSeconds);
}

void GroqAPI::GetAvailableModels() {
    SetHeaders();
    Send(QStringLiteral("GET"), Address(kModelsPath), TimeoutSeconds);
}

void GroqAPI::Event_ContentReceived(const QString& url, qint64 status, const QString& body) {
    // Any status other than 200 goes to the owner with the raw body, which is not parsed.
    if (status != 200) {
        ErrorReceived.Raise(*this, url, status, body);
        return;
    }
    // Every reading failure, and a JSON error out of the ResponseReceived handler, is the
    // same outcome for the owner: a reply it cannot use.
    try {
        const JSONItem reply = JSONItem::Parse(body);
        if (!reply.IsObject()) throw JSONException(QStringLiteral("The reply is not an object."));
        const Value kind = Member(reply, QStringLiteral("object"));
        // A missing "object" throws in Member; a number or other non-text kind is treated as an
        // unreadable reply too.
        if (kind.metaType().id() != QMetaType::QString)
            throw JSONException(QStringLiteral("\"object\" is not text."));

        // The comparison ignores case, so "Chat.Completion" takes this branch as well.
        if (kind.toString().compare(QLatin1String("chat.completion"), Qt::CaseInsensitive) == 0) {
            const JSONItem choices = ArrayMember(reply, QStringLiteral("choices"));
            if (choices.Count() == 0) throw JSONException(QStringLiteral("\"choices\" is empty."));
            const Value first = choices.ValueAt(0);
            if (!IsItem(first) || !first.value<JSONItem>().IsObject())
                throw JSONException(QStringLiteral("The first choice is not an object."));
            const JSONItem choice = first.value<JSONItem>();
            const JSONItem message = ObjectMember(choice, QStringLiteral("message"));
            // Only the presence of "finish_reason" is checked; its value is never read.
            RequireMember(choice, QStringLiteral("finish_reason"));
            // The assistant's message object is appended as received, so with Memory on it becomes
            // context for the next request.
            pMessages.Add(QVariant::fromValue(message));
            // The content may be null or a list of parts; the owner reads it from the history.
            RequireMember(message, QStringLiteral("role"));
            RequireMember(message, QStringLiteral("content"));
            // The owner receives the live history, and the answer is its last entry.
            ResponseReceived.Call(*this, QStringLiteral("chat.completion"), pMessages);

            // The answer has been handled by now, so an odd "usage" only skips the hook.
            const Value usage = reply.Lookup(QStringLiteral("usage"), Value());
            if (IsItem(usage) && usage.value<JSONItem>().IsObject()) {
                const Value total =
                    usage.value<JSONItem>().Lookup(QStringLiteral("total_tokens"), Value());
                // Only a value stored as LongLong reaches the hook; a total held as a double or as
                // text is skipped.
                if (total.metaType().id() == QMetaType::LongLong)
                    CheckContextWindowUsage(total.toLongLong());
            }
        } else if (kind.toString().compare(QLatin1String("list"), Qt::CaseInsensitive) == 0) {
            // The model list is passed on as it is; its entries are not checked.
            const JSONItem data = ArrayMember(reply, QStringLiteral("data"));
            ResponseReceived.Call(*this, QStringLiteral("available.models"), data);
        } else {
            // Raising nothing would leave the owner waiting for an answer that never comes.
            ErrorReceived.Raise(*this, url, status, body);
        }
    } catch (const JSONException&) {
        ErrorReceived.Raise(*this, url, status, body);
    }
}

void GroqAPI::Event_Error(const QString& url, const QString& message) {
    // No HTTP reply arrived, so the status is 0 and the connection's message stands in the body
    // place.
    ErrorReceived.Raise(*this, url, 0, message);
}

void GroqAPI::CheckContextWindowUsage(qint64 totalTokens) {
    // The budget is kept for callers that want to watch it; no limit is enforced.
    Q_UNUSED(totalTokens);
}

// Built only from constants, so the record is the same for every instance and needs none.
ClassRecord GroqAPI::BuildClassRecord() {
    ClassRecord record;
    record.Name = QString::fromLatin1(kClassName);
    record.Base = QStringLiteral("URLConnection");
    record.Operations = {QStringLiteral("ClearRequestHeaders"),
                         QStringLiteral("Disconnect"),
                         QStringLiteral("RequestHeader"),
                         QStringLiteral("RequestHeader"),
                         QStringLiteral("ResponseHeader"),
                         QStringLiteral("ResponseHeaders"),
                         QStringLiteral("Send"),
                         QStringLiteral("Send"),
                         QStringLiteral("SendSync"),
                         QStringLiteral("SendSync"),
                         QStringLiteral("SetRequestContent"),
                         QStringLiteral("Event_ContentReceived"),
                         QStringLiteral("AddMessage"),
                         QStringLiteral("Constructor"),
                         QStringLiteral("GetAvailableModels"),
                         QStringLiteral("SendChatCompletionRequest")};
    // In declaration order, the private history among the settings.
    record.StateFields = {QStringLiteral("APIKey"),
                          QStringLiteral("MaxTokens"),
                          QStringLiteral("max_context_tokens"),
                          QStringLiteral("Memory"),
                          QStringLiteral("Model"),
                          QStringLiteral("pMessages"),
                          QStringLiteral("Stop"),
                          QStringLiteral("SystemMessage"),
                          QStringLiteral("Temperature"),
                          QStringLiteral("TopP")};
    // ContentReceived, and Error too, so a request with no reply still reaches the owner.
    record.Events = {QStringLiteral("ContentReceived"), QStringLiteral("Error")};
    return record;
}
