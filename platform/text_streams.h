// Text files read and written as UTF-8; every failure raises IOException.
#pragma once

#include <QString>
#include <memory>

#include "platform/folder_item.h"

class QFile;
class QFileDevice;

class TextOutputStream {
  public:
    // Creates the file or replaces it. The new text reaches the file's name only when Close
    // succeeds, so a failed write leaves any earlier file whole; only where the folder
    // refuses new files is an existing file written in place.
    static std::unique_ptr<TextOutputStream> Create(const FolderItem& file);
    ~TextOutputStream();

    void Write(const QString& text);
    // Commits the written text; raises IOException when it cannot.
    void Close();

  private:
    TextOutputStream() = default;
    std::unique_ptr<QFileDevice> mFile;  // a QSaveFile, or a QFile written in place
    qint64 mWritten = 0;                 // bytes that reached the file
    qint64 mWanted = 0;                  // bytes asked to be written
};

class TextInputStream {
  public:
    static std::unique_ptr<TextInputStream> Open(const FolderItem& file);
    ~TextInputStream();

    QString ReadAll();
    void Close();

  private:
    TextInputStream() = default;
    std::unique_ptr<QFile> mFile;
};
