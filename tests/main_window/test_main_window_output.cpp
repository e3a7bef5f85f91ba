// The window's output: the Copy buttons and the tags file written through "Save To File".
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QtTest>
#include <cerrno>

#include "app/file_type_group.h"
#include "app/startup.h"
#include "main_window/win_main.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/exceptions.h"
#include "platform/folder_item.h"
#include "platform/text_streams.h"
#include "support/recording_services.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QByteArray kEmptyFormFile =
    "Untitled\n"
    "\n"
    "TikTok - Choose less than 20 of them\n"
    "====================================\n"
    "\n"
    "(No TikTok tags yet)\n"
    "\n"
    "YouTube - Choose 1 to 3 of them\n"
    "===============================\n"
    "\n"
    "(No YouTube tags yet)";

// Lowers the largest file this process may write, so a write fails even for root, whom
// folder permissions do not stop.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &mSaved);
        rlimit limit = mSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &mSaved); }

  private:
    rlimit mSaved{};
};

// The system's error number that writing `text` to `path` fails with, through the stream the
// save uses; the window shows only the message. -1 when the write succeeds.
int ErrorNumberOfWrite(const QString& path, const QString& text) {
    try {
        auto stream = TextOutputStream::Create(FolderItem(path));
        stream->Write(text);
        stream->Close();
    } catch (const IOException& e) {
        return e.ErrorNumber;
    }
    return -1;
}

// While alive, files are opened with the permissions of the user "nobody" when the test runs
// as root, whom folder and file permissions would not stop.
class UnprivilegedFileAccess {
  public:
    static constexpr uid_t kNobody = 65534;
    UnprivilegedFileAccess() {
        if (!Root()) return;
        setfsgid(kNobody);
        setfsuid(kNobody);
    }
    ~UnprivilegedFileAccess() {
        if (!Root()) return;
        setfsuid(0);
        setfsgid(0);
    }
    static bool Root() { return geteuid() == 0; }
};

// Marks a folder immutable while alive: nothing in it may be added, removed or renamed, even
// by root, though its files may still be written. Needs root and a file system that has the
// flag; Active() tells whether it took.
class ImmutableFolder {
  public:
    explicit ImmutableFolder(const QString& path) : mPath(QFile::encodeName(path)) {
        mActive = SetFlag(true);
    }
    ~ImmutableFolder() {
        if (mActive) SetFlag(false);
    }
    bool Active() const { return mActive; }

  private:
    bool SetFlag(bool on) {
        const int fd = ::open(mPath.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QByteArray mPath;
    bool mActive = false;
};

}  // namespace

class TestMainWindowOutput : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void CopyPutsWholeAreaOnClipboard_data();
    void CopyPutsWholeAreaOnClipboard();
    void CopyingOneAreaThenTheOther();
    void TagsFileBytes_data();
    void TagsFileBytes();
    void SuggestedNameAndDialog_data();
    void SuggestedNameAndDialog();
    void CancelledDialogWritesNothing();
    void ExistingFileIsReplaced();
    void FailedWriteKeepsEarlierFile();
    void FolderRefusingNewFiles_data();
    void FolderRefusingNewFiles();
    void UncreatableFileShowsMessage();
    void NoFileDoesNothing();

  private:
    void Fill(const QString& title, const QString& tiktok, const QString& youtube);
    QString Save(const QString& path);

    QTemporaryDir mFolder;
    RecordingServices* mServices = nullptr;
    winMain* mWindow = nullptr;
};

void TestMainWindowOutput::initTestCase() {
    QVERIFY(mFolder.isValid());
    // Start-up prepares the process (a write past the file-size limit comes back short rather
    // than ending it) and registers the plain-text type that the save dialog offers.
    Startup::RuntimeInit();
    FileTypeGroup1::_Initialize();
}

void TestMainWindowOutput::init() {
    mServices = new RecordingServices;
    mWindow = winMain::Instance();
}

void TestMainWindowOutput::cleanup() {
    delete mWindow;
    mWindow = nullptr;
    delete mServices;
    mServices = nullptr;
}

void TestMainWindowOutput::Fill(const QString& title, const QString& tiktok,
                                const QString& youtube) {
    mWindow->txtTitle()->SetText(title);
    mWindow->txtTikTokHashtags()->SetText(tiktok);
    mWindow->txtYouTubeRuda()->SetText(youtube);
}

// Presses "Save To File" with the dialog answering the path.
QString TestMainWindowOutput::Save(const QString& path) {
    mServices->SavePath = path;
    QTest::mouseClick(mWindow->btnSaveToFile(), Qt::LeftButton);
    return path;
}

void TestMainWindowOutput::CopyPutsWholeAreaOnClipboard_data() {
    QTest::addColumn<bool>("tiktok");
    QTest::addColumn<QString>("text");
    QTest::newRow("AI block with edges kept")
        << true << "\n  Late-night loop.\n\n#NightDrive #Synthwave  \n";
    QTest::newRow("YouTube tags") << false << "night drive, synthwave, retro synth";
    QTest::newRow("empty area") << true << "";
    QTest::newRow("empty YouTube area") << false << "";
}

void TestMainWindowOutput::CopyPutsWholeAreaOnClipboard() {
    QFETCH(bool, tiktok);
    QFETCH(QString, text);
    mServices->Clipboard = QStringLiteral("something older");
    DesktopTextArea* area = tiktok ? mWindow->txtTikTokHashtags() : mWindow->txtYouTubeRuda();
    area->SetText(text);
    const QString status = mWindow->lblStatus()->Text();
    QTest::mouseClick(tiktok ? mWindow->btnCopyTikTok() : mWindow->btnCopyYouTube(),
                      Qt::LeftButton);
    QCOMPARE(mServices->Clipboard, text);
    QVERIFY(mServices->Messages.isEmpty());
    QCOMPARE(mWindow->lblStatus()->Text(), status);
}

void TestMainWindowOutput::CopyingOneAreaThenTheOther() {
    Fill(QString(), QStringLiteral("#One #Two"), QStringLiteral("one, two"));
    QTest::mouseClick(mWindow->btnCopyTikTok(), Qt::LeftButton);
    QCOMPARE(mServices->Clipboard, QStringLiteral("#One #Two"));
    QTest::mouseClick(mWindow->btnCopyYouTube(), Qt::LeftButton);
    QCOMPARE(mServices->Clipboard, QStringLiteral("one, two"));
}

void TestMainWindowOutput::TagsFileBytes_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tiktok");
    QTest::addColumn<QString>("youtube");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty form") << ""
                                << ""
                                << "" << kEmptyFormFile;
    QByteArray nightDrive = kEmptyFormFile;
    nightDrive.replace("Untitled", "Night Drive");
    nightDrive.replace("(No TikTok tags yet)", "#NightDrive #NewMusic");
    QTest::newRow("title and TikTok tags") << "Night Drive"
                                           << "#NightDrive #NewMusic"
                                           << "" << nightDrive;
    QTest::newRow("title trimmed") << "  Night Drive "
                                   << "#NightDrive #NewMusic"
                                   << "" << nightDrive;
    QTest::newRow("blank areas count as empty") << " \t"
                                                << " \n\n  "
                                                << "\n \n"
                                                << kEmptyFormFile;
    QByteArray aiBlock = kEmptyFormFile;
    aiBlock.replace("(No TikTok tags yet)", "Hook line.\n\n#One #Two");
    aiBlock.replace("(No YouTube tags yet)", "Hook line.\n\none, two");
    QTest::newRow("AI blocks keep their inner lines") << ""
                                                      << "\nHook line.\n\n#One #Two\n\n"
                                                      << "  Hook line.\n\none, two  " << aiBlock;
    QByteArray unicode = kEmptyFormFile;
    unicode.replace("Untitled", "Caf\xc3\xa9 D\xc3\xa9j\xc3\xa0 Vu");
    QTest::newRow("UTF-8 without byte-order mark")
        << QString::fromUtf8("Caf\xc3\xa9 D\xc3\xa9j\xc3\xa0 Vu") << ""
        << "" << unicode;
}

void TestMainWindowOutput::TagsFileBytes() {
    QFETCH(QString, title);
    QFETCH(QString, tiktok);
    QFETCH(QString, youtube);
    QFETCH(QByteArray, expected);
    Fill(title, tiktok, youtube);
    const QString path = Save(mFolder.filePath(QStringLiteral("tags.txt")));
    QCOMPARE(ReadAll(path), expected);
    QVERIFY(mServices->Messages.isEmpty());
    QFile::remove(path);
}

void TestMainWindowOutput::SuggestedNameAndDialog_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("as typed") << "  Night Drive "
                              << "  Night Drive  - Ruda.txt";
    QTest::newRow("empty title") << ""
                                 << " - Ruda.txt";
    QTest::newRow("slash") << "AC/DC Tribute"
                           << "AC-DC Tribute - Ruda.txt";
    QTest::newRow("parent folders") << "../../etc/cron.d/x"
                                    << "..-..-etc-cron.d-x - Ruda.txt";
    QTest::newRow("backslashes") << "..\\..\\Desktop"
                                 << "..-..-Desktop - Ruda.txt";
}

void TestMainWindowOutput::SuggestedNameAndDialog() {
    QFETCH(QString, title);
    QFETCH(QString, suggested);
    mWindow->txtTitle()->SetText(title);
    Save(QString());
    QCOMPARE(mServices->DialogCount, 1);
    QCOMPARE(mServices->DialogTitle, QStringLiteral("Save All Ruda"));
    QCOMPARE(mServices->DialogFilter, QStringLiteral("text/txt"));
    QCOMPARE(mServices->DialogSuggestedName, suggested);
}

void TestMainWindowOutput::CancelledDialogWritesNothing() {
    Fill(QStringLiteral("Night Drive"), QStringLiteral("#NightDrive"), QString());
    const QString status = mWindow->lblStatus()->Text();
    Save(QString());
    QCOMPARE(QDir(mFolder.path()).entryList(QDir::Files), QStringList());
    QVERIFY(mServices->Messages.isEmpty());
    QCOMPARE(mWindow->lblStatus()->Text(), status);
}

void TestMainWindowOutput::ExistingFileIsReplaced() {
    const QString path = mFolder.filePath(QStringLiteral("replaced.txt"));
    QVERIFY(WriteAll(path, QByteArray(4096, 'x')));
    Fill(QString(), QString(), QString());
    Save(path);
    QCOMPARE(ReadAll(path), kEmptyFormFile);
    QCOMPARE(QDir(mFolder.path()).entryList(QDir::Files), QStringList{"replaced.txt"});
}

void TestMainWindowOutput::FailedWriteKeepsEarlierFile() {
    QTemporaryDir folder;  // a folder of its own, so the listing below sees only this test
    const QString path = folder.filePath(QStringLiteral("earlier.txt"));
    const QByteArray earlier = "An earlier tags file that must survive a failed save.\n";
    QVERIFY(WriteAll(path, earlier));
    Fill(QStringLiteral("Night Drive"), QStringLiteral("#NightDrive #NewMusic"), QString());
    {
        const FileSizeLimit limit(64);  // the new text is 197 bytes
        Save(path);
        QCOMPARE(ErrorNumberOfWrite(path, QString(197, QLatin1Char('x'))), EFBIG);
    }
    // A short write (a full disk) fails the save and leaves the earlier file whole.
    QCOMPARE(ReadAll(path), earlier);
    // The system cuts such a write short without an error of its own: the message says why.
    QCOMPARE(mServices->Messages,
             QStringList{QStringLiteral("Unable to save tags: the disk is full or the file is "
                                        "too large: wrote 64 of 197 bytes")});
    // No half-written temporary file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"earlier.txt"});
    // The window is unchanged and a later save works.
    Save(path);
    QCOMPARE(mServices->Messages.size(), 1);
    QByteArray saved = kEmptyFormFile;
    saved.replace("Untitled", "Night Drive");
    saved.replace("(No TikTok tags yet)", "#NightDrive #NewMusic");
    QCOMPARE(ReadAll(path), saved);
}

void TestMainWindowOutput::FolderRefusingNewFiles_data() {
    QTest::addColumn<bool>("immutable");  // else the folder's permissions refuse new files
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<QString>("message");  // empty: saved
    QTest::addColumn<int>("errorNumber");  // the system's number for the failure
    // No temporary file can be made beside the target: a writable file is written in place.
    const QString denied = QStringLiteral("Unable to save tags: Permission denied");
    const QString notPermitted = QStringLiteral("Unable to save tags: Operation not permitted");
    QTest::newRow("writable file") << false << true << true << "" << 0;
    QTest::newRow("read-only file") << false << true << false << denied << EACCES;
    QTest::newRow("no file yet") << false << false << false << denied << EACCES;
    QTest::newRow("immutable folder, writable file") << true << true << true << "" << 0;
    QTest::newRow("immutable folder, no file yet")
        << true << false << false << notPermitted << EPERM;
}

void TestMainWindowOutput::FolderRefusingNewFiles() {
    QFETCH(bool, immutable);
    QFETCH(bool, fileExists);
    QFETCH(bool, fileWritable);
    QFETCH(QString, message);
    QFETCH(int, errorNumber);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("earlier.txt"));
    // Longer than the new text, so a write in place that kept the old length would show.
    const QByteArray earlier = QByteArray("Earlier tags, longer than the new ones.\n").repeated(8);
    if (fileExists) {
        QVERIFY(WriteAll(path, earlier));
        if (!fileWritable) QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        if (fileWritable && !immutable && UnprivilegedFileAccess::Root()) {
            QCOMPARE(chown(QFile::encodeName(path).constData(), UnprivilegedFileAccess::kNobody,
                           UnprivilegedFileAccess::kNobody),
                     0);
        }
    }
    Fill(QStringLiteral("Night Drive"), QString(), QString());
    // Same again straight through the stream, for the error number the message leaves out.
    const QString text = QString::fromUtf8(kEmptyFormFile);
    int failure = -1;
    if (immutable) {
        const ImmutableFolder fixed(folder.path());
        if (!fixed.Active())
            QSKIP("marking a folder immutable needs root and a file system with the flag");
        Save(path);
        if (!message.isEmpty()) failure = ErrorNumberOfWrite(path, text);
    } else {
        // Root keeps the folder and lets others only look into it; anyone else takes away
        // their own right to add files.
        const QFile::Permissions look = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
        QVERIFY(QFile::setPermissions(folder.path(), look));
        {
            const UnprivilegedFileAccess nobody;
            Save(path);
            if (!message.isEmpty()) failure = ErrorNumberOfWrite(path, text);
        }
        QVERIFY(QFile::setPermissions(folder.path(), look | QFile::WriteOwner));
    }

    if (message.isEmpty()) {
        QVERIFY(mServices->Messages.isEmpty());
        QByteArray saved = kEmptyFormFile;
        saved.replace("Untitled", "Night Drive");
        QCOMPARE(ReadAll(path), saved);
    } else {
        QCOMPARE(mServices->Messages, QStringList{message});
        QCOMPARE(failure, errorNumber);
        QCOMPARE(QFile::exists(path), fileExists);
        if (fileExists) QCOMPARE(ReadAll(path), earlier);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             fileExists ? QStringList{"earlier.txt"} : QStringList());
}

void TestMainWindowOutput::UncreatableFileShowsMessage() {
    // A path inside a regular file cannot be created, whoever runs the test.
    const QString blocker = mFolder.filePath(QStringLiteral("not-a-folder"));
    QVERIFY(WriteAll(blocker, "plain file"));
    Save(blocker + QStringLiteral("/tags.txt"));
    QCOMPARE(mServices->Messages,
             QStringList{QStringLiteral("Unable to save tags: Not a directory")});
    QCOMPARE(ErrorNumberOfWrite(blocker + QStringLiteral("/tags.txt"), QStringLiteral("x")),
             ENOTDIR);
    QCOMPARE(ReadAll(blocker), QByteArray("plain file"));
    QFile::remove(blocker);
}

void TestMainWindowOutput::NoFileDoesNothing() {
    mWindow->SaveRudaFile(FolderItem());
    QVERIFY(mServices->Messages.isEmpty());
}

QTEST_MAIN(TestMainWindowOutput)
#include "test_main_window_output.moc"
