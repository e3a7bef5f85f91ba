/*
 * Wraps one absolute, cleaned path, and a symbolic link is stored as its target's canonical path.
 * Parent and Child build new items from that path. A null item, whose path is empty, raises
 * NilObjectException on both.
 */
#include "platform/folder_item.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/exceptions.h"

FolderItem::FolderItem(const QString& path) {
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    // canonicalFilePath is empty for a link whose target does not exist, so such a link keeps its
    // own absolute path.
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    mPath = QDir::cleanPath(target.isEmpty() ? info.absoluteFilePath() : target);
}

QString FolderItem::Name() const { return QFileInfo(mPath).fileName(); }

bool FolderItem::Exists() const { return !mPath.isEmpty() && QFileInfo::exists(mPath); }

bool FolderItem::IsFolder() const { return !mPath.isEmpty() && QFileInfo(mPath).isDir(); }

FolderItem FolderItem::Parent() const {
    if (mPath.isEmpty()) throw NilObjectException(QStringLiteral("The item has no path"));
    const QString parent = QFileInfo(mPath).absolutePath();
    // At the root, absolutePath returns the same path, so "/" yields "/", and that equality marks
    // the root.
    if (parent == mPath) throw NilObjectException(QStringLiteral("The root folder has no parent"));
    return FolderItem(parent);
}

FolderItem FolderItem::Child(const QString& name) const {
    if (mPath.isEmpty()) throw NilObjectException(QStringLiteral("The folder has no path"));
    return FolderItem(QDir(mPath).filePath(name));
}

QString FolderItem::URLPath() const {
    return QUrl::fromLocalFile(mPath).toString(QUrl::FullyEncoded);
}
