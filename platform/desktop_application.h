// The application object's base: version data, the menu bar, the executable file and quit.
#pragma once

#include <QString>

#include "platform/folder_item.h"

class DesktopMenuBar;

class DesktopApplication {
  public:
    DesktopApplication();
    virtual ~DesktopApplication();
    // Copying and assignment are deleted, so callers hold the object by pointer or reference, as
    // Current() gives it.
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    virtual QString ClassName() const { return QStringLiteral("DesktopApplication"); }

    // The process's application object, or nullptr before one is made.
    static DesktopApplication* Current();

    // Stores all eight values in one call; until it runs, every number reads 0 and every string is
    // empty, and the getters below only return what it stored.
    void _x_SetVersionData(int major, int minor, int bug, int nonRelease, int stage,
                           const QString& longVersion, const QString& shortVersion,
                           const QString& packageInfo);
    int MajorVersion() const { return mMajor; }
    int MinorVersion() const { return mMinor; }
    int BugVersion() const { return mBug; }
    int NonReleaseVersion() const { return mNonRelease; }
    int StageCode() const { return mStage; }
    QString LongVersion() const { return mLongVersion; }
    QString Version() const { return mShortVersion; }
    QString Description() const { return mPackageInfo; }

    // Public and nullptr by default, so callers must check it before use.
    DesktopMenuBar* MenuBar = nullptr;

    FolderItem ExecutableFile() const;
    void Quit(int status = 0);

    // Empty here; a subclass overrides it to add its own behaviour.
    virtual void Event_Opening() {}

  private:
    int mMajor = 0, mMinor = 0, mBug = 0, mNonRelease = 0, mStage = 0;
    QString mLongVersion, mShortVersion, mPackageInfo;
};
