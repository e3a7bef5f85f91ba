// Chat-completion reply bodies for tests that drive the AI workflow over HTTP: answer objects
// and the completion that carries them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/value.h"

// "<stem>1" .. "<stem><count>".
QStringList Numbered(const QString& stem, int count);

// The answer object's JSON text: {"hook": ..., "tiktok": [...], "youtube": [...]}.
QString Answer(const QString& hook, const QStringList& tiktok, const QStringList& youtube);

// A chat completion whose assistant message carries the given "content" value, and a
// "reasoning" member when that text is not null.
QByteArray Completion(const Value& content, const QString& reasoning = QString());
QByteArray Completion(const QString& content);
