#include "platform/text_streams.h"

#include <QFile>
#include <QSaveFile>

#include "platform/exceptions.h"

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file) {
    if (file.IsNull()) throw NilObjectException(QStringLiteral("No file to write"));
    std::unique_ptr<TextOutputStream> stream(new TextOutputStream);
    stream->mFile = std::make_unique<QSaveFile>(file.NativePath());
    if (!stream->mFile->open(QIODevice::WriteOnly)) {
        throw IOException(stream->mFile->errorString());
    }
    return stream;
}

TextOutputStream::~TextOutputStream() {
    if (mFile && mFile->isOpen()) mFile->cancelWriting();
}

void TextOutputStream::Write(const QString& text) {
    if (!mFile || !mFile->isOpen()) throw IOException(QStringLiteral("The file is closed"));
    const QByteArray bytes = text.toUtf8();
    if (mFile->write(bytes) != bytes.size()) throw IOException(mFile->errorString());
}

void TextOutputStream::Close() {
    if (!mFile || !mFile->isOpen()) return;
    // Qt's commit does not notice a failed flush (a full disk, a size limit): check it
    // first, so a short write never replaces the earlier file.
    if (!mFile->flush()) {
        const QString reason = mFile->errorString();
        mFile->cancelWriting();
        throw IOException(reason);
    }
    if (!mFile->commit()) throw IOException(mFile->errorString());
}

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem& file) {
    if (file.IsNull()) throw NilObjectException(QStringLiteral("No file to read"));
    std::unique_ptr<TextInputStream> stream(new TextInputStream);
    stream->mFile = std::make_unique<QFile>(file.NativePath());
    if (!stream->mFile->open(QIODevice::ReadOnly)) throw IOException(stream->mFile->errorString());
    return stream;
}

TextInputStream::~TextInputStream() = default;

QString TextInputStream::ReadAll() {
    if (!mFile || !mFile->isOpen()) throw IOException(QStringLiteral("The file is closed"));
    const QByteArray bytes = mFile->readAll();
    if (mFile->error() != QFileDevice::NoError) throw IOException(mFile->errorString());
    return QString::fromUtf8(bytes);
}

void TextInputStream::Close() {
    if (mFile) mFile->close();
}
