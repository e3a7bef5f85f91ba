#include "chat_replies.h"

#include "platform/json_item.h"

QStringList Numbered(const QString& stem, int count) {
    QStringList values;
    for (int i = 1; i <= count; ++i) values << stem + QString::number(i);
    return values;
}

QString Answer(const QString& hook, const QStringList& tiktok, const QStringList& youtube) {
    JSONItem answer = JSONItem::NewObject();
    answer.SetValue(QStringLiteral("hook"), hook);
    JSONItem tt = JSONItem::NewArray(), yt = JSONItem::NewArray();
    for (const QString& tag : tiktok) tt.Add(tag);
    for (const QString& tag : youtube) yt.Add(tag);
    answer.SetValue(QStringLiteral("tiktok"), QVariant::fromValue(tt));
    answer.SetValue(QStringLiteral("youtube"), QVariant::fromValue(yt));
    return answer.ToString();
}

QByteArray Completion(const Value& content, const QString& reasoning) {
    JSONItem message = JSONItem::NewObject();
    message.SetValue(QStringLiteral("role"), QStringLiteral("assistant"));
    message.SetValue(QStringLiteral("content"), content);
    if (!reasoning.isNull()) message.SetValue(QStringLiteral("reasoning"), reasoning);
    JSONItem choice = JSONItem::NewObject();
    choice.SetValue(QStringLiteral("index"), 0);
    choice.SetValue(QStringLiteral("message"), QVariant::fromValue(message));
    choice.SetValue(QStringLiteral("finish_reason"), QStringLiteral("stop"));
    JSONItem choices = JSONItem::NewArray();
    choices.Add(QVariant::fromValue(choice));
    JSONItem usage = JSONItem::NewObject();
    usage.SetValue(QStringLiteral("total_tokens"), 99);
    JSONItem body = JSONItem::NewObject();
    body.SetValue(QStringLiteral("id"), QStringLiteral("chatcmpl-1"));
    body.SetValue(QStringLiteral("object"), QStringLiteral("chat.completion"));
    body.SetValue(QStringLiteral("choices"), QVariant::fromValue(choices));
    body.SetValue(QStringLiteral("usage"), QVariant::fromValue(usage));
    return body.ToString().toUtf8();
}

QByteArray Completion(const QString& content) { return Completion(Value(content)); }
