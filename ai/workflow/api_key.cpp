#include "ai/workflow/api_key.h"

#include <QCoreApplication>

#include "ai/client/groq_api.h"
#include "ai/workflow/workflow_text.h"
#include "app/app.h"
#include "main_window/win_main.h"
#include "platform/exceptions.h"
#include "platform/folder_item.h"
#include "platform/settings.h"
#include "platform/text_streams.h"
#include "tagging/text_rules.h"

namespace {

constexpr qsizetype kMinKeyLength = 25;

// The running program's executable. Without the application object (a test that opens the
// window on its own) the process's own file is the same answer.
FolderItem ExecutableFile() {
    if (App* app = App::Instance()) return app->ExecutableFile();
    const QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty()) throw NilObjectException(QStringLiteral("The executable file is unknown"));
    return FolderItem(path);
}

}  // namespace

QString ApiKey::KeyPrefix() {
    return TrimBlank(
        Settings::ReadText(Settings::kServiceKeyPrefix, QString::fromLatin1(kDefaultKeyPrefix)));
}

QString ApiKey::KeyFromFileText(const QString& text, const QString& prefix) {
    QString content = text;
    // Editors on some systems start UTF-8 files with a byte-order mark; it is not part of a key.
    if (content.startsWith(QChar(0xFEFF))) content.remove(0, 1);
    const QString lines =
        WorkflowText::ReplaceLineEndings(content, QString(WorkflowText::kLineEnding));
    for (const QString& raw : lines.split(WorkflowText::kLineEnding)) {
        const QString line = TrimBlank(raw);
        if (line.isEmpty()) continue;
        // An empty prefix setting would make every line a key, so it only disables that test.
        const bool hasPrefix = !prefix.isEmpty() && line.startsWith(prefix, Qt::CaseInsensitive);
        if (hasPrefix || WorkflowText::CharacterCount(line) >= kMinKeyLength) return line;
    }
    return {};
}

QString winMain::LoadGroqApiKey() {
    if (!IsBlank(mCachedGroqKey)) return mCachedGroqKey;

    GroqAPI* groq = Groq();
    if (!IsBlank(groq->APIKey)) {
        mCachedGroqKey = TrimBlank(groq->APIKey);
        return mCachedGroqKey;
    }

    FolderItem file;
    try {
        file = ExecutableFile().Parent().Child(QString::fromLatin1(ApiKey::kKeyFileName));
    } catch (const NilObjectException&) {
        return mCachedGroqKey;  // no executable file, or it has no parent folder
    }
    if (!file.Exists()) return mCachedGroqKey;

    QString text;
    try {
        const auto stream = TextInputStream::Open(file);
        text = stream->ReadAll();
        stream->Close();
    } catch (const IOException&) {
        return mCachedGroqKey;  // an unreadable key file counts as none
    }
    const QString key = ApiKey::KeyFromFileText(text, ApiKey::KeyPrefix());
    if (!key.isEmpty()) {
        mCachedGroqKey = key;
        groq->APIKey = key;
    }
    return mCachedGroqKey;
}
