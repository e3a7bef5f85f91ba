// A file or folder on disk, named by path; aliases (symbolic links) are followed.
#pragma once

#include <QString>

class FolderItem {
  public:
    FolderItem() = default;
    explicit FolderItem(const QString& path);

    bool IsNull() const { return mPath.isEmpty(); }
    QString NativePath() const { return mPath; }
    QString Name() const;
    bool Exists() const;
    bool IsFolder() const;
    // The folder that holds this item; raises NilObjectException at the root.
    FolderItem Parent() const;
    // The item of that name inside this folder (it need not exist).
    FolderItem Child(const QString& name) const;
    // The item's file URL ("file:///...").
    QString URLPath() const;

  private:
    QString mPath;
};
