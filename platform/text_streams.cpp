#include "platform/text_streams.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <cerrno>

#include "platform/exceptions.h"

namespace {

// Qt gives the reason as text only; the system's number is what errno holds right after the
// failed call, so callers read it there and hand it in.
[[noreturn]] void Fail(const QFileDevice& file, int errorNumber) {
    throw IOException(file.errorString(), errorNumber);
}

}  // namespace

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file) {
    if (file.IsNull()) throw NilObjectException(QStringLiteral("No file to write"));
    const QString path = file.NativePath();
    // Unbuffered, so a short write shows in Write's count rather than in a later flush.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    std::unique_ptr<TextOutputStream> stream(new TextOutputStream);
    auto atomic = std::make_unique<QSaveFile>(path);
    // The text reaches the file's name only on Close, through a temporary file beside it.
    // A folder that refuses new files leaves no room for one: an existing file there that
    // may be written is then written in place. Qt does so where the folder denies access;
    // a folder that may not change at all (immutable) refuses with EPERM instead.
    atomic->setDirectWriteFallback(true);
    errno = 0;
    if (atomic->open(mode)) {
        stream->mFile = std::move(atomic);
        return stream;
    }
    const int reason = errno;
    if (reason != EPERM || !QFileInfo(path).isFile()) Fail(*atomic, reason);
    auto inPlace = std::make_unique<QFile>(path);
    errno = 0;
    if (!inPlace->open(mode | QIODevice::Truncate)) Fail(*inPlace, errno);
    stream->mFile = std::move(inPlace);
    return stream;
}

TextOutputStream::~TextOutputStream() {
    // An unfinished text never reaches the file's name; written in place, what was written
    // stays.
    if (auto* atomic = qobject_cast<QSaveFile*>(mFile.get()); atomic && atomic->isOpen())
        atomic->cancelWriting();
}

void TextOutputStream::Write(const QString& text) {
    if (!mFile || !mFile->isOpen()) throw IOException(QStringLiteral("The file is closed"));
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const qint64 written = mFile->write(bytes);
    const int reason = errno;
    if (written < 0) Fail(*mFile, reason);
    mWritten += written;
    mWanted += bytes.size();
    if (written != bytes.size()) {
        // The system took part of the text and refused the rest (a full disk, a file-size
        // limit). Qt reports the part and drops the refusal, so it gives no reason: name the
        // count, and keep the number the system refused with.
        const QLocale english(QLocale::English);
        throw IOException(
            QStringLiteral("the disk is full or the file is too large: wrote %1 of %2 bytes")
                .arg(english.toString(mWritten), english.toString(mWanted)),
            reason);
    }
}

void TextOutputStream::Close() {
    if (!mFile || !mFile->isOpen()) return;
    errno = 0;
    if (auto* atomic = qobject_cast<QSaveFile*>(mFile.get())) {
        if (!atomic->commit()) Fail(*atomic, errno);
        return;
    }
    mFile->close();
    if (mFile->error() != QFileDevice::NoError) Fail(*mFile, errno);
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
