/*
 * Allows a single application object through a file-level pointer. The constructor refuses a
 * second instance, the destructor clears the pointer only while it still points at this object,
 * and Current returns it or null. The other methods store version data, locate the executable and
 * pass quitting to DesktopServices.
 */
#include "platform/desktop_application.h"

#include <QCoreApplication>

#include "platform/desktop_services.h"
#include "platform/exceptions.h"

namespace {
DesktopApplication* gCurrent = nullptr;
}  // namespace

DesktopApplication::DesktopApplication() {
    if (gCurrent)
        throw UnsupportedOperationException(
            QStringLiteral("The application object exists already"));
    gCurrent = this;
}

DesktopApplication::~DesktopApplication() {
    if (gCurrent == this) gCurrent = nullptr;
}

DesktopApplication* DesktopApplication::Current() { return gCurrent; }

void DesktopApplication::_x_SetVersionData(int major, int minor, int bug, int nonRelease, int stage,
                                           const QString& longVersion, const QString& shortVersion,
                                           const QString& packageInfo) {
    mMajor = major;
    mMinor = minor;
    mBug = bug;
    mNonRelease = nonRelease;
    mStage = stage;
    mLongVersion = longVersion;
    mShortVersion = shortVersion;
    mPackageInfo = packageInfo;
}

FolderItem DesktopApplication::ExecutableFile() const {
    const QString path = QCoreApplication::applicationFilePath();
    // An empty path raises NilObjectException rather than producing a FolderItem for an empty
    // path.
    if (path.isEmpty()) throw NilObjectException(QStringLiteral("The executable file is unknown"));
    return FolderItem(path);
}

void DesktopApplication::Quit(int status) { DesktopServices::Current().Quit(status); }
