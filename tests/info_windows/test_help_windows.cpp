// The Help menu on the real main window, the About and licence windows, and the user guide.
#include <QScreen>
#include <QtTest>

#include "app/app.h"
#include "app/class_records.h"
#include "app/main_menu_bar.h"
#include "info_windows/win_about.h"
#include "info_windows/win_license.h"
#include "main_window/win_main.h"
#include "platform/class_record.h"
#include "platform/desktop_bevel_button.h"
#include "platform/desktop_image_viewer.h"
#include "platform/desktop_label.h"
#include "platform/desktop_menu.h"
#include "platform/desktop_text_area.h"
#include "platform/settings.h"
#include "support/appearance.h"
#include "support/recording_services.h"

using MenuAccessor = DesktopMenuItem* (winMain::*)() const;
// Registers the member-pointer type so it can serve as a QTest data column in
// MenuAccessorsReturnTheirNodes_data.
Q_DECLARE_METATYPE(MenuAccessor)

namespace {

// Collects every top-level widget of type W, visible or not, including windows that are closed but
// not yet deleted.
template <typename W>
QList<W*> OpenWindows() {
    QList<W*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<W*>(widget)) found << window;
    }
    return found;
}

// Counts only the visible windows of type W, so a closed window still awaiting deletion is not
// counted.
template <typename W>
int VisibleWindows() {
    int count = 0;
    for (W* window : OpenWindows<W>()) count += window->isVisible() ? 1 : 0;
    return count;
}

// Removes one key from the program's INI settings file, so a value written by one row does not
// carry into the next.
void RemoveSetting(const char* key) {
    QSettings settings(Settings::FilePath(), QSettings::IniFormat);
    settings.remove(QString::fromLatin1(key));
}

}  // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void MenuAccessorsReturnTheirNodes_data();
    void MenuAccessorsReturnTheirNodes();
    void MenuAccessorsNeedAMenuBar();
    void AboutIsOneWindowShownAgainWithItsFirstTexts();
    void AboutLinksOpenOnlyHttpsAddresses_data();
    void AboutLinksOpenOnlyHttpsAddresses();
    void AboutOpensTheLicence();
    void LicenseClosesAndTheNextOpeningBuildsANewOne();
    void UserGuideOpensTheFileBesideTheExecutable();
    void TextsStayReadable_data();
    void TextsStayReadable();
    void CaptionsShowWholeInALargerFont_data();
    void CaptionsShowWholeInALargerFont();
    void ClassRecordsOfTheInfoWindows();

  private:
    // Opens the window of a Help menu entry, as the user does.
    DesktopWindow* Open(const QString& entry);

    // Collects the URLs the program asks to open and the messages it reports, in OpenedURLs and
    // Messages; cleanup clears both after each test.
    RecordingServices mServices;
    // The application font at start, restored after each test because some tests change it.
    QFont mFont;
    // Set only when this test created the App, so cleanupTestCase deletes only what it made.
    App* mApp = nullptr;
    // Becomes null if the main window is deleted elsewhere.
    QPointer<winMain> mWindow;
};

void TestHelpWindows::initTestCase() {
    // An App may already exist; a new one, with version data and the shared menu bar, is made only
    // when none does.
    if (!App::Instance()) {
        mApp = new App();
        // The first three numbers, 1, 4 and 0, match the About window's expected "Version 1.4.0"
        // text.
        mApp->_x_SetVersionData(1, 4, 0, 0, 3, QStringLiteral("Tarnwick Software"),
                                QStringLiteral("1.4.0.0"), QString());
        mApp->MenuBar = MainMenuBar::Instance();
    }
    mWindow = winMain::Instance();
    QVERIFY(mWindow);
    mServices.Messages.clear();
    mFont = QApplication::font();
}

void TestHelpWindows::cleanup() {
    // Deleting every About and licence window keeps any of them from carrying over into the next
    // test.
    for (winAbout* about : OpenWindows<winAbout>()) delete about;
    for (winLicense* license : OpenWindows<winLicense>()) delete license;
    // Drops the addresses configured by AboutLinksOpenOnlyHttpsAddresses.
    RemoveSetting(Settings::kMakerWebSite);
    RemoveSetting(Settings::kMakerDonation);
    mServices.Messages.clear();
    mServices.OpenedURLs.clear();
    RestoreAppearance();
    QApplication::setFont(mFont);
}

DesktopWindow* TestHelpWindows::Open(const QString& entry) {
    // Returns null when the menu entry cannot be chosen, so callers QVERIFY the result.
    if (!mWindow->ChooseMenuEntry(entry)) return nullptr;
    // Any entry other than HelpAbout is taken to open the licence window.
    DesktopWindow* window = entry == QLatin1String("HelpAbout")
                                ? static_cast<DesktopWindow*>(winAbout::Instance())
                                : winLicense::Instance();
    // Waits until the window is exposed, so its controls have geometry and can be grabbed.
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// Deletes the main window before the App; mApp is null when the App was not made here, and
// deleting null does nothing.
void TestHelpWindows::cleanupTestCase() {
    delete mWindow.data();
    delete mApp;
}

void TestHelpWindows::MenuAccessorsReturnTheirNodes_data() {
    QTest::addColumn<MenuAccessor>("accessor");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parent");
    // Each row is named after its node and gives the accessor, the node's name, its caption and
    // its parent's name.
    const auto row = [](MenuAccessor accessor, const char* name, const char* text,
                        const char* parent) {
        QTest::newRow(name) << accessor << QString::fromLatin1(name) << QString::fromLatin1(text)
                            << QString::fromLatin1(parent);
    };
    // An empty parent name stands for the menu bar itself.
    row(&winMain::HelpMenu, "HelpMenu", "&Help", "");
    row(&winMain::HelpLicenseAgreement, "HelpLicenseAgreement", "License Agreement", "HelpMenu");
    row(&winMain::HelpAbout, "HelpAbout", "About", "HelpMenu");
    // Separators have "-" as their text.
    row(&winMain::UntitledSeparator, "UntitledSeparator", "-", "HelpMenu");
    row(&winMain::HelpUserGuide, "HelpUserGuide", "User Guide", "HelpMenu");
    row(&winMain::EditMenu, "EditMenu", "&Edit", "");
    row(&winMain::EditSelectAll, "EditSelectAll", "Select &All", "EditMenu");
    row(&winMain::EditSeparator2, "EditSeparator2", "-", "EditMenu");
    row(&winMain::EditClear, "EditClear", "&Delete", "EditMenu");
    row(&winMain::EditPaste, "EditPaste", "&Paste", "EditMenu");
    row(&winMain::EditCopy, "EditCopy", "&Copy", "EditMenu");
    row(&winMain::EditCut, "EditCut", "Cu&t", "EditMenu");
    row(&winMain::EditSeparator1, "EditSeparator1", "-", "EditMenu");
    row(&winMain::EditUndo, "EditUndo", "&Undo", "EditMenu");
    row(&winMain::FileMenu, "FileMenu", "&File", "");
    // No accessor: the quit entry comes back typed as the quit item, fetched below.
    row(nullptr, "FileQuit", "&Quit", "FileMenu");
}

void TestHelpWindows::MenuAccessorsReturnTheirNodes() {
    QFETCH(MenuAccessor, accessor);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, parent);

    DesktopMenuBar* bar = mWindow->MenuBar();
    // The window's menu bar is the shared MainMenuBar instance.
    QCOMPARE(bar, static_cast<DesktopMenuBar*>(MainMenuBar::Instance()));
    DesktopMenuItem* node = accessor ? (mWindow->*accessor)() : mWindow->FileQuit();
    QVERIFY(node);
    // The accessor's node is the very node the bar finds by name.
    QCOMPARE(node, bar->_Lookup(name));
    QCOMPARE(node->Name, name);
    QCOMPARE(node->Text, text);
    QCOMPARE(node->Parent(), parent.isEmpty() ? bar : bar->_Lookup(parent));
    // Only the quit entry is a DesktopQuitMenuItem.
    QCOMPARE(dynamic_cast<DesktopQuitMenuItem*>(node) != nullptr, name == "FileQuit");
}

void TestHelpWindows::MenuAccessorsNeedAMenuBar() {
    // A winMain built directly has no menu bar, so its accessors throw NilObjectException rather
    // than returning null.
    winMain bare;
    QVERIFY_THROWS_EXCEPTION(NilObjectException, bare.HelpAbout());
    QVERIFY_THROWS_EXCEPTION(NilObjectException, bare.FileQuit());
}

void TestHelpWindows::AboutIsOneWindowShownAgainWithItsFirstTexts() {
    // A new About window starts hidden; the command shows it.
    winAbout* made = winAbout::Instance();
    QVERIFY(!made->isVisible());

    QVERIFY(mWindow->ChooseMenuEntry(QStringLiteral("HelpAbout")));
    QPointer<winAbout> about = winAbout::Instance();
    // Choosing the entry showed the window already built rather than making a second one.
    QCOMPARE(about.data(), made);
    QVERIFY(about->isVisible());
    // Built hidden, it still opens centred on the main screen, as its settings ask.
    const QPoint offCentre =
        about->geometry().center() - QApplication::primaryScreen()->availableGeometry().center();
    // Allows 4 pixels, summed over x and y, between the window's centre and the centre of the
    // screen's available area.
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2 off centre").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(about->lblAppName()->Text(), QStringLiteral("Tarnwick Vadod Aved"));
    QCOMPARE(about->lblVersion()->Text(), QStringLiteral("Version 1.4.0"));
    QVERIFY(about->lblCredits()->Text().contains(QStringLiteral("Tarnwick Software")));
    QVERIFY(about->imgDonate()->HasImage());

    // OK hides the window; after deferred deletes are processed the QPointer is still set, so the
    // window was not deleted.
    about->Button1()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about);
    QVERIFY(!about->isVisible());

    // The texts are those of the first opening, even when the version data has changed since.
    App* app = App::Instance();
    // The version numbers change only around this second opening and are restored afterwards for
    // later tests.
    app->_x_SetVersionData(2, 7, 3, 0, 3, app->LongVersion(), app->Version(), QString());
    QVERIFY(mWindow->ChooseMenuEntry(QStringLiteral("HelpAbout")));
    app->_x_SetVersionData(1, 4, 0, 0, 3, app->LongVersion(), app->Version(), QString());
    QCOMPARE(winAbout::Instance(), about.data());
    QVERIFY(about->isVisible());
    // The label still reads Version 1.4.0, so the window's texts were not rebuilt.
    QCOMPARE(about->lblVersion()->Text(), QStringLiteral("Version 1.4.0"));
    QCOMPARE(OpenWindows<winAbout>().size(), 1);
    QCOMPARE(mServices.Messages, QStringList());
}

void TestHelpWindows::AboutLinksOpenOnlyHttpsAddresses_data() {
    QTest::addColumn<bool>("donation");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");  // empty: refused with a message

    // Unconfigured rows rely on the built-in default address.
    QTest::newRow("web site default")
        << false << false << QString() << QStringLiteral("https://tarnwick.software");
    QTest::newRow("donation default")
        << true << false << QString() << QStringLiteral("https://tarnwick.software/donate");
    QTest::newRow("web site configured")
        << false << true << QStringLiteral("https://example.org/maker")
        << QStringLiteral("https://example.org/maker");
    // Surrounding spaces are trimmed before the address is opened.
    QTest::newRow("donation configured")
        << true << true << QStringLiteral(" https://example.org/give?via=about ")
        << QStringLiteral("https://example.org/give?via=about");
    // The scheme is matched regardless of case and opened in lower case.
    QTest::newRow("scheme in capitals") << false << true << QStringLiteral("HTTPS://example.org/a")
                                        << QStringLiteral("https://example.org/a");
    // Only https is accepted; http, file and script addresses are refused.
    QTest::newRow("plain http") << false << true << QStringLiteral("http://example.org")
                                << QString();
    QTest::newRow("local file") << true << true << QStringLiteral("file:///etc/passwd")
                                << QString();
    QTest::newRow("script") << true << true << QStringLiteral("javascript:alert(1)") << QString();
    // An https address without a host is refused as well.
    QTest::newRow("https without host")
        << false << true << QStringLiteral("https:///path") << QString();
    // A configured empty value is refused rather than replaced by the default.
    QTest::newRow("blank") << false << true << QString() << QString();
}

void TestHelpWindows::AboutLinksOpenOnlyHttpsAddresses() {
    QFETCH(bool, donation);
    QFETCH(bool, configured);
    QFETCH(QString, address);
    QFETCH(QString, opened);

    const char* key = donation ? Settings::kMakerDonation : Settings::kMakerWebSite;
    // Unconfigured rows leave the key unset, since cleanup removed any earlier value.
    if (configured) Settings::Write(key, address);

    QVERIFY(mWindow->ChooseMenuEntry(QStringLiteral("HelpAbout")));
    winAbout* about = winAbout::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // The donation link is the picture, so it is clicked with the mouse, while the web site link
    // is a button.
    if (donation) {
        QTest::mouseClick(about->imgDonate(), Qt::LeftButton);
    } else {
        about->btnWebSite()->click();
    }

    // A refusal opens nothing and reports exactly one message that names the setting key.
    if (opened.isEmpty()) {
        QCOMPARE(mServices.OpenedURLs, QStringList());
        QCOMPARE(mServices.Messages.size(), 1);
        QVERIFY(mServices.Messages.first().contains(QStringLiteral("only https://")));
        QVERIFY(mServices.Messages.first().contains(QString::fromLatin1(key)));
    } else {
        QCOMPARE(mServices.OpenedURLs, QStringList{opened});
        QCOMPARE(mServices.Messages, QStringList());
    }
    // Either way the About window stays open.
    QVERIFY(about->isVisible());
}

void TestHelpWindows::AboutOpensTheLicence() {
    QVERIFY(mWindow->ChooseMenuEntry(QStringLiteral("HelpAbout")));
    winAbout::Instance()->btnLicense()->click();
    // The licence window opens alongside About, which stays visible.
    QCOMPARE(VisibleWindows<winLicense>(), 1);
    QVERIFY(winAbout::Instance()->isVisible());
    QCOMPARE(mServices.Messages, QStringList());
}

void TestHelpWindows::LicenseClosesAndTheNextOpeningBuildsANewOne() {
    QVERIFY(mWindow->ChooseMenuEntry(QStringLiteral("HelpLicenseAgreement")));
    QPointer<winLicense> first = winLicense::Instance();
    QVERIFY(first->isVisible());
    const QString text = first->txtLicense()->Text();
    // The shown text is exactly LicenseText.
    QCOMPARE(text, winLicense::LicenseText());
    QVERIFY(text.contains(QStringLiteral("donationware")));
    QVERIFY(first->txtLicense()->isReadOnly());

    // While it is open the command brings the same window forward, minimised or not.
    first->showMinimized();
    QVERIFY(mWindow->ChooseMenuEntry(QStringLiteral("HelpLicenseAgreement")));
    QCOMPARE(winLicense::Instance(), first.data());
    // Choosing the entry again restores the minimised window instead of building another.
    QVERIFY(!first->isMinimized());
    QCOMPARE(OpenWindows<winLicense>().size(), 1);

    // OK closes it; the next command, even before the closed one is gone, builds a new one.
    first->btnOK()->click();
    // After OK the window may be hidden or already deleted, and the check allows both.
    QVERIFY(!first || !first->isVisible());
    QVERIFY(mWindow->ChooseMenuEntry(QStringLiteral("HelpLicenseAgreement")));
    QPointer<winLicense> second = winLicense::Instance();
    // A new window is built even while the old one still awaits deletion.
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    QCOMPARE(second->txtLicense()->Text(), text);
    // QTRY_VERIFY spins the event loop until the closed window is actually deleted.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(VisibleWindows<winLicense>(), 1);
    QCOMPARE(mServices.Messages, QStringList());
}

void TestHelpWindows::UserGuideOpensTheFileBesideTheExecutable() {
    QVERIFY(mWindow->ChooseMenuEntry(QStringLiteral("HelpUserGuide")));
    // The guide is User.html in the directory of the running executable.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("User.html");
    // The opened URL is the file URL in fully encoded form, so spaces or non-ASCII characters in
    // the path appear as percent escapes.
    QCOMPARE(mServices.OpenedURLs,
             QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)});
    QVERIFY(mServices.OpenedURLs.first().startsWith(QStringLiteral("file:///")));
    QCOMPARE(mServices.Messages, QStringList());

    // The build puts the guide there, and it is the real guide, not a placeholder.
    QFile guide(path);
    QVERIFY(guide.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(guide.readAll());
    // Each of these phrases must appear in the guide's HTML.
    for (const char* needle : {"Groq Key.txt", "Ready for input", "AI output invalid after retries",
                               "Quick build hashtags + tags", "Tarnwick Vadod Aved.ini"}) {
        QVERIFY2(html.contains(QString::fromLatin1(needle)), needle);
    }
}

void TestHelpWindows::TextsStayReadable_data() {
    QTest::addColumn<Appearance>("appearance");
    QTest::addColumn<QString>("entry");
    // One row per appearance and window, named by the entry and then the appearance.
    for (const auto& [name, appearance] : Appearances()) {
        for (const char* entry : {"HelpAbout", "HelpLicenseAgreement"}) {
            QTest::addRow("%s, %s", entry, qPrintable(name)) << appearance << QString(entry);
        }
    }
}

void TestHelpWindows::TextsStayReadable() {
    QFETCH(Appearance, appearance);
    QFETCH(QString, entry);
    SwitchTo(appearance);
    DesktopWindow* window = Open(entry);
    QVERIFY(window);
    // Every control but the donation picture shows a text of its own.
    QList<QWidget*> texts;
    for (QWidget* control :
         window->ContentArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Image viewers are left out, and every other direct child of the content area counts.
        if (!qobject_cast<DesktopImageViewer*>(control)) texts << control;
    }
    // About has seven such controls and the licence window two, so adding or removing a control
    // changes these counts.
    QCOMPARE(texts.size(), entry == QLatin1String("HelpAbout") ? 7 : 2);
    VERIFY_READABLE(window->ContentArea(), texts);
}

void TestHelpWindows::CaptionsShowWholeInALargerFont_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("centre");         // of the designed place, in the window
    QTest::addColumn<bool>("changedLater");  // the desktop's font changed with the window open
    // Both About buttons and both OK buttons are covered, plus the web site button once more with
    // the font changed after opening.
    QTest::newRow("web site") << "HelpAbout"
                              << "btnWebSite" << 220 << false;
    QTest::newRow("web site, font changed while open") << "HelpAbout"
                                                       << "btnWebSite" << 220 << true;
    QTest::newRow("licence") << "HelpAbout"
                             << "btnLicense" << 95 << false;
    QTest::newRow("About's OK") << "HelpAbout"
                                << "Button1" << 380 << false;
    QTest::newRow("licence window's OK") << "HelpLicenseAgreement"
                                         << "btnOK" << 540 << false;
}

void TestHelpWindows::CaptionsShowWholeInALargerFont() {
    QFETCH(QString, entry);
    QFETCH(QString, button);
    QFETCH(int, centre);
    QFETCH(bool, changedLater);
    // The GTK desktop's "Cantarell 11", which falls back to DejaVu Sans here.
    const QFont desktopFont(QStringLiteral("DejaVu Sans"), 11);
    // Unless the font is to change later, the larger font is set before the window is built.
    if (!changedLater) QApplication::setFont(desktopFont);
    DesktopWindow* window = Open(entry);
    QVERIFY(window);
    if (changedLater) {
        // Otherwise it is set with the window already shown, and processEvents lets the change
        // reach the controls before the grab.
        QApplication::setFont(desktopFont);
        QCoreApplication::processEvents();
    }
    auto* shown = window->ControlAs<DesktopBevelButton>(button);
    // The grab is what was actually painted, so a clipped caption shows up as narrower ink.
    const QImage image = window->ContentArea()->grab().toImage();
    // Inside the button's frame the caption's ink is as wide as the caption drawn whole.
    const InkSpan ink = Ink(image, shown->geometry().adjusted(3, 3, -3, -3));
    const InkSpan whole = Ink(shown->Caption(), shown->font());
    // Up to two pixels of difference are tolerated.
    QVERIFY2(qAbs(ink.Width() - whole.Width()) <= 2,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(ink.Width()).arg(whole.Width())));
    // A button that had to grow kept its centre.
    QVERIFY2(qAbs(ink.Centre() - centre) <= 2, qPrintable(QString::number(ink.Centre())));
}

void TestHelpWindows::ClassRecordsOfTheInfoWindows() {
    // Builds the program's class records before they are queried.
    DefineProgramClassRecords();
    for (const char* name : {winAbout::kClassName, winLicense::kClassName}) {
        QVERIFY(ClassRecords::IsBuilt(QString::fromLatin1(name)));
        // Each info window's record has been built exactly once.
        QCOMPARE(ClassRecords::BuildCount(QString::fromLatin1(name)), 1);
        QCOMPARE(ClassRecords::Lookup(QString::fromLatin1(name)).Base,
                 QStringLiteral("DesktopWindow"));
    }
    // Both windows implement Opening; neither implements the other events checked here.
    QVERIFY(winAbout::IsEventImplemented(QStringLiteral("Opening")));
    QVERIFY(winLicense::IsEventImplemented(QStringLiteral("Opening")));
    QVERIFY(!winAbout::IsEventImplemented(QStringLiteral("Activated")));
    QVERIFY(!winLicense::IsEventImplemented(QStringLiteral("UnhandledException")));
}

// QTEST_MAIN creates a full QApplication, which the windows need.
QTEST_MAIN(TestHelpWindows)
#include "test_help_windows.moc"
