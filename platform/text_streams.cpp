#include "platform/text_streams.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include "platform/exceptions.h"

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file) {
    if (file.IsNull()) throw NilObjectException(QStringLiteral("No file to write"));
    std::unique_ptr<TextOutputStream> stream(new TextOutputStream);
    stream->mFile = std::make_unique<QSaveFile>(file.NativePath());
    // A folder that refuses new files leaves no room for the temporary file; an existing
    // file there that may be written is then written in place. Everywhere else the text
    // reaches the file's name only on Close.
    stream->mFile->setDirectWriteFallback(true);
    // Unbuffered, so a short write shows in Write's count rather than in a later flush.
    if (!stream->mFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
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
    const qint64 written = mFile->write(bytes);
    if (written < 0) throw IOException(mFile->errorString());
    mWritten += written;
    mWanted += bytes.size();
    if (written != bytes.size()) {
        // The system cut the write short without an error of its own (a full disk, a
        // file-size limit), so Qt has no reason to give.
        const QLocale english(QLocale::English);
        throw IOException(
            QStringLiteral("the disk is full or the file is too large: wrote %1 of %2 bytes")
                .arg(english.toString(mWritten), english.toString(mWanted)));
    }
}

void TextOutputStream::Close() {
    if (!mFile || !mFile->isOpen()) return;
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
