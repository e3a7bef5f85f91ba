// The main window driven offscreen: its named objects, settings, designer values, the failed
// creation, the busy state, the dark appearance and closing.
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include "ai/client/groq_api.h"
#include "main_window/win_main.h"
#include "platform/desktop_check_box.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_popup_menu.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "support/appearance.h"
#include "support/recording_services.h"

namespace {

// QColor::fromRgb ignores the alpha byte, so the tables can write colours as 0xRRGGBB: 0x000000
// gives opaque black, not transparent black.
QColor Rgb(QRgb rgb) { return QColor::fromRgb(rgb); }

// These are the 31 object names in the order the window creates them. The client comes first and
// is the only object that is not a widget. A name's 1-based place here is the k used by
// FailedCreationStopsAtObject, and TextsStayReadable skips the client with mid(1).
const QStringList kNames = {"Groq",
                            "lblHeading",
                            "lblSubheading",
                            "lblVideoType",
                            "popupVideoType",
                            "lblDescription",
                            "txtDescription",
                            "lblKeywords",
                            "txtTitle",
                            "lblMood",
                            "txtMood",
                            "lblAudience",
                            "txtAudience",
                            "lblCallToAction",
                            "txtCallToAction",
                            "chkIncludeHooks",
                            "chkBoostCommunity",
                            "lblTikTok",
                            "txtTikTokHashtags",
                            "lblYouTube",
                            "txtYouTubeRuda",
                            "lblStatus",
                            "txtKeywords",
                            "lbltitle",
                            "txtGenres",
                            "lblGenre",
                            "btnCopyTikTok",
                            "btnCopyYouTube",
                            "btnGenerateAI",
                            "btnGenerateQuick",
                            "btnSaveToFile"};

// Picks the expected class name from the name's prefix. "Groq" is tested before any prefix. The
// "txt" names need the explicit list: "txtKeywords" gives DesktopTextArea, while "txtTitle" falls
// through to DesktopTextField. "lbltitle" still matches "lbl" and counts as a label.
QString ClassOf(const QString& name) {
    if (name == QLatin1String("Groq")) return QStringLiteral("winMain._wrapper_Groq");
    if (name.startsWith(QLatin1String("lbl"))) return QStringLiteral("DesktopLabel");
    if (name.startsWith(QLatin1String("popup"))) return QStringLiteral("DesktopPopupMenu");
    if (name.startsWith(QLatin1String("chk"))) return QStringLiteral("DesktopCheckBox");
    if (name.startsWith(QLatin1String("btn"))) return QStringLiteral("DesktopCustomButton");
    static const QStringList areas = {"txtDescription", "txtKeywords", "txtTikTokHashtags",
                                      "txtYouTubeRuda"};
    return areas.contains(name) ? QStringLiteral("DesktopTextArea")
                                : QStringLiteral("DesktopTextField");
}

// A spot of the form that no control covers: between the status line and "Save To File".
const QPoint kBareSpot(640, 750);

}  // namespace

// init gives every test a freshly built and shown window, and cleanup destroys it. No busy flag,
// appearance change or typed text carries from one test to the next.
class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void NamedObjectsInCreationOrder();
    void WindowSettings();
    void DesignerValues_data();
    void DesignerValues();
    void TabReachesOnlyTheKeywordsArea_data();
    void TabReachesOnlyTheKeywordsArea();
    void FieldsTakeTextOfAnyLength();
    void CustomButtonsDrawTheirColours_data();
    void CustomButtonsDrawTheirColours();
    void FailedCreationStopsAtObject_data();
    void FailedCreationStopsAtObject();
    void BusyState_data();
    void BusyState();
    void BusyWindowStillCopiesButNotGenerates();
    void DarkAppearanceDrawsWhiteBackground_data();
    void DarkAppearanceDrawsWhiteBackground();
    void TextsStayReadable_data();
    void TextsStayReadable();
    void ClosingQuitsWithZero();

  private:
    RecordingServices* mServices = nullptr;
    // Owned by the test. A test that deletes or closes this window must reassign it or set it to
    // null, so that the delete in cleanup never reaches a freed window.
    winMain* mWindow = nullptr;
};

void TestMainWindow::init() {
    // The recorder is created before the window, so it already exists while the window is being
    // built and opened.
    mServices = new RecordingServices;
    mWindow = winMain::Instance();
    QVERIFY(mWindow);
}

void TestMainWindow::cleanup() {
    delete mWindow;  // QPointer-held, so the next Instance() builds a new window
    mWindow = nullptr;
    delete mServices;
    mServices = nullptr;
    // Undoes any SwitchTo or palette a test set, so the next window opens in the light appearance
    // that DarkAppearanceDrawsWhiteBackground expects at its start.
    RestoreAppearance();
}

void TestMainWindow::NamedObjectsInCreationOrder() {
    // The window must list exactly kNames in creation order. Each name must also resolve to an
    // object whose ClassName matches ClassOf.
    QCOMPARE(mWindow->ControlNames(), kNames);
    for (const QString& name : kNames) {
        auto* object = dynamic_cast<DesignObject*>(mWindow->_ControlByName(name));
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(object->ClassName(), ClassOf(name));
    }
    // The client stands among the objects but is not drawn.
    QObject* groq = mWindow->_ControlByName(QStringLiteral("Groq"));
    QVERIFY(!groq->isWidgetType());
    QCOMPARE(mWindow->Groq(), dynamic_cast<GroqAPI*>(groq));
    QCOMPARE(mWindow->Groq(), mWindow->Groq());
    // While the window lives, Instance returns it instead of building a second one.
    QCOMPARE(winMain::Instance(), mWindow);
}

void TestMainWindow::WindowSettings() {
    QCOMPARE(mWindow->windowTitle(), QStringLiteral("Tarnwick Vadod Aved"));
    QCOMPARE(mWindow->ContentArea()->size(), QSize(980, 778));
    QVERIFY(mWindow->isVisible());
    // Equal minimum and maximum sizes, plus the missing maximise and full-screen hints, keep the
    // window at one fixed size.
    QVERIFY(!mWindow->IsResizeable());
    QCOMPARE(mWindow->minimumSize(), mWindow->maximumSize());
    const Qt::WindowFlags flags = mWindow->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));
    // Centred on the main screen (the offscreen screen is lower than the window, and the
    // platform keeps the title bar on it, so only the width is compared there).
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const QRect frame = mWindow->frameGeometry();
    // A tolerance of 2 px absorbs rounding when the frame is centred on the screen.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 2);
    if (frame.height() <= screen.height()) {
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 2);
    }
    // White is held but not drawn in the light appearance.
    QCOMPARE(mWindow->BackgroundColor(), QColor(Qt::white));
    QVERIFY(!mWindow->DrawsBackground());
    QVERIFY(mWindow->MenuBar());
    // The opening leaves the form idle and ready.
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Ready for input"));
    // Opening gives the focus to the popup. That is where the first row of
    // TabReachesOnlyTheKeywordsArea starts.
    QCOMPARE(mWindow->focusWidget(), mWindow->popupVideoType());
}

// One row per control kind. An invalid textColor or backColor means that palette role is not
// checked. The text column holds a label's text, a field's hint, an area's content, the popup's
// selected row, a check box's text or a button's caption.
void TestMainWindow::DesignerValues_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColor");
    QTest::addColumn<QColor>("backColor");  // invalid: not set in code
    QTest::addColumn<QString>("text");      // text, caption or hint

    // A default-constructed QColor is invalid, which marks "not set in code" in the rows below.
    const QColor none;
    QTest::newRow("heading") << "lblHeading" << QRect(20, 12, 420, 28) << 20.0 << true
                             << Rgb(0x000000) << none << "Zeded Uri Vedurar";
    QTest::newRow("subheading") << "lblSubheading" << QRect(20, 42, 440, 20) << 12.0 << false
                                << Rgb(0x555555) << none
                                << "Describe the content, choose a type, then build TikTok & "
                                   "YouTube tags.";
    QTest::newRow("caption") << "lblYouTube" << QRect(472, 412, 403, 20) << 13.0 << true
                             << Rgb(0x000000) << none
                             << "YouTube comma tags - Choose 1 to 3 of them";
    QTest::newRow("status") << "lblStatus" << QRect(20, 740, 420, 18) << 12.0 << false
                            << Rgb(0x3A6B2B) << none << "Ready for input";
    QTest::newRow("title field") << "txtTitle" << QRect(20, 96, 430, 26) << 14.0 << false
                                 << Rgb(0x000000) << Rgb(0xFFFFFF) << "Title...";
    QTest::newRow("audience field")
        << "txtAudience" << QRect(245, 532, 205, 26) << 14.0 << false << Rgb(0x000000)
        << Rgb(0xFFFFFF) << "Target mood, fans, or niche...";
    QTest::newRow("description") << "txtDescription" << QRect(20, 154, 430, 115) << 14.0 << false
                                 << Rgb(0x555555) << Rgb(0xFFFFFF) << "Hook, story, line...";
    QTest::newRow("key words") << "txtKeywords" << QRect(20, 303, 430, 131) << 14.0 << false
                               << Rgb(0x555555) << Rgb(0xFFFFFF)
                               << "Enter keywords, key phrase, and/or key line...";
    // For areas the text column is compared with Text(). So the description and key-word areas
    // open holding their placeholder as real text, and both result panes open empty.
    QTest::newRow("TikTok pane") << "txtTikTokHashtags" << QRect(468, 94, 462, 302) << 14.0 << false
                                 << Rgb(0x000000) << Rgb(0xF3FFF3) << "";
    QTest::newRow("YouTube pane") << "txtYouTubeRuda" << QRect(472, 434, 462, 292) << 14.0 << false
                                  << Rgb(0x000000) << Rgb(0xFFFFFF) << "";
    QTest::newRow("popup") << "popupVideoType" << QRect(468, 36, 220, 26) << 12.0 << false << none
                           << none << "Music Video";
    QTest::newRow("check box") << "chkBoostCommunity" << QRect(20, 652, 280, 20) << 12.0 << false
                               << none << none << "Highlight fan communities / trends";
    QTest::newRow("copy button") << "btnCopyYouTube" << QRect(890, 408, 70, 22) << 11.0 << true
                                 << none << none << "Copy";
    QTest::newRow("generate button") << "btnGenerateQuick" << QRect(20, 696, 210, 32) << 12.0
                                     << true << none << none << "Quick build hashtags + tags";
    QTest::newRow("save button") << "btnSaveToFile" << QRect(851, 738, 109, 29) << 12.0 << true
                                 << none << none << "Save To File";
}

void TestMainWindow::DesignerValues() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColor);
    QFETCH(QColor, backColor);
    QFETCH(QString, text);

    auto* widget = qobject_cast<QWidget*>(mWindow->_ControlByName(name));
    QVERIFY(widget);
    // The control must be visible and enabled, and its geometry must match exactly in content-area
    // coordinates.
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
    QCOMPARE(widget->geometry(), geometry);
    // The size in the unit the platform layer sizes fonts in (points, or pixels).
    const QFont font = widget->font();
    // pointSizeF returns -1 when a font was sized in pixels, and the pixel size is read instead. A
    // 14-pixel font gives -1 from pointSizeF and 14 from pixelSize.
    QCOMPARE(font.pointSizeF() > 0 ? font.pointSizeF() : double(font.pixelSize()), pointSize);
    QCOMPARE(widget->font().bold(), bold);
    QVERIFY(!widget->font().italic());
    QVERIFY(!widget->font().underline());
    QCOMPARE(widget->font().family(), QApplication::font().family());

    // Colours set in code are the same in every colour group, so no appearance changes them.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Both roles are checked because labels paint their text with WindowText and editors with
        // Text.
        if (textColor.isValid()) {
            QCOMPARE(widget->palette().color(group, QPalette::WindowText), textColor);
            QCOMPARE(widget->palette().color(group, QPalette::Text), textColor);
        }
        // Base is the role an editor fills its background with.
        if (backColor.isValid())
            QCOMPARE(widget->palette().color(group, QPalette::Base), backColor);
    }

    if (auto* label = qobject_cast<DesktopLabel*>(widget)) {
        QCOMPARE(label->Text(), text);
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        // Only the heading is transparent.
        QCOMPARE(label->autoFillBackground(), name != QLatin1String("lblHeading"));
    } else if (auto* field = qobject_cast<DesktopTextField*>(widget)) {
        QCOMPARE(field->Hint(), text);
        QCOMPARE(field->Text(), QString());
        QVERIFY(field->hasFrame());
        QVERIFY(!field->isReadOnly());
    } else if (auto* area = qobject_cast<DesktopTextArea*>(widget)) {
        QCOMPARE(area->Text(), text);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->lineWrapMode(), QTextEdit::WidgetWidth);
        QVERIFY(!area->isReadOnly());
        // Only the key-word area takes styled text.
        QCOMPARE(area->acceptRichText(), name == QLatin1String("txtKeywords"));
    } else if (auto* popup = qobject_cast<DesktopPopupMenu*>(widget)) {
        QCOMPARE(popup->SelectedRowText(), text);
    } else if (auto* box = qobject_cast<DesktopCheckBox*>(widget)) {
        QCOMPARE(box->text(), text);
        // The only check-box row is chkBoostCommunity, which opens checked. chkIncludeHooks opens
        // unchecked and is checked here instead of in a row of its own.
        QVERIFY(box->Value());
        QVERIFY(!mWindow->chkIncludeHooks()->Value());
    } else if (auto* button = qobject_cast<DesktopCustomButton*>(widget)) {
        QCOMPARE(button->Caption(), text);
        // Custom buttons never take keyboard focus, so they are never Tab stops.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        const bool save = name == QLatin1String("btnSaveToFile");
        QCOMPARE(button->CurrentFillColor(), save ? Rgb(0xD9FFD9) : Rgb(0xD9FFFF));
        QCOMPARE(button->CurrentBorderColor(), save ? Rgb(0x008000) : Rgb(0x0000FF));
        QCOMPARE(button->CurrentCaptionColor(), Rgb(0x000000));
    } else {
        // A name whose widget is none of the six kinds fails its row.
        QFAIL("unexpected control kind");
    }
}

void TestMainWindow::TabReachesOnlyTheKeywordsArea_data() {
    // Each row starts from a control of a different kind: the popup, a line field and a check box.
    QTest::addColumn<QString>("from");  // the control that has the focus first
    QTest::newRow("the popup, as the window opens") << "popupVideoType";
    QTest::newRow("a text field") << "txtTitle";
    QTest::newRow("a check box") << "chkIncludeHooks";
}

void TestMainWindow::TabReachesOnlyTheKeywordsArea() {
    QFETCH(QString, from);
    // Key events only reach a focused widget in an active window, so the test waits for activation
    // first.
    QVERIFY(QTest::qWaitForWindowActive(mWindow));
    const auto* keywords = static_cast<QWidget*>(mWindow->txtKeywords());
    for (int key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        // The start control is focused again for each direction, so Backtab begins from the row's
        // control and not from the key-word area that Tab just reached.
        auto* start = qobject_cast<QWidget*>(mWindow->_ControlByName(from));
        start->setFocus();
        QCOMPARE(QApplication::focusWidget(), start);
        // The key lands on the key-words area and, with nowhere else to go, stays there.
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(QApplication::focusWidget(), keywords);
        }
    }
}

void TestMainWindow::FieldsTakeTextOfAnyLength() {
    // Longer than Qt's default line-edit limit of 32767 characters: a long paste stays whole.
    const QString longText = QString(QStringLiteral("night drive ")).repeated(4000);
    for (DesktopTextField* field : {mWindow->txtTitle(), mWindow->txtGenres(), mWindow->txtMood(),
                                    mWindow->txtAudience(), mWindow->txtCallToAction()}) {
        // The field is empty at this point, so insert, the typing and paste path, must leave
        // exactly 48000 characters. SetText then checks the replacing path with twice that length.
        field->insert(longText);
        QCOMPARE(field->Text().size(), longText.size());
        field->SetText(longText + longText);
        QCOMPARE(field->Text(), longText + longText);
    }
}

// Supplies one row for each appearance, and the test switches to that appearance first.
void TestMainWindow::CustomButtonsDrawTheirColours_data() { AppearanceRows(); }

void TestMainWindow::CustomButtonsDrawTheirColours() {
    QFETCH(Appearance, appearance);
    SwitchTo(appearance);
    // The buttons keep their own colours in either appearance.
    const QImage form = mWindow->ContentArea()->grab().toImage();
    // The colour at kBareSpot is what the window itself draws there. It is the reference for the
    // button corners below.
    const QColor behind = form.pixelColor(kBareSpot);
    for (const char* name : {"btnCopyTikTok", "btnCopyYouTube", "btnGenerateAI", "btnGenerateQuick",
                             "btnSaveToFile"}) {
        const QRect at =
            mWindow->ControlAs<DesktopCustomButton>(QString::fromLatin1(name))->geometry();
        const bool save = qstrcmp(name, "btnSaveToFile") == 0;
        const int middle = at.center().y();
        // The pixel 3 px inside the left edge on the middle row lies in the fill, and the left
        // edge column itself is the border. Save To File has its own fill and border colours, and
        // the other four buttons share a second pair.
        QCOMPARE(form.pixelColor(at.left() + 3, middle), save ? Rgb(0xD9FFD9) : Rgb(0xD9FFFF));
        QCOMPARE(form.pixelColor(at.left(), middle), save ? Rgb(0x008000) : Rgb(0x0000FF));
        // Rounded corners: the window shows through the corner, whose back colour is off.
        QCOMPARE(form.pixelColor(at.topLeft()), behind);
        QCOMPARE(form.pixelColor(at.bottomRight()), behind);
        // The caption is black.
        QCOMPARE(MeasureText(form, at.adjusted(4, 4, -4, -4)).text, Rgb(0x000000));
    }
}

void TestMainWindow::FailedCreationStopsAtObject_data() {
    // Rows cover the first object, one in the middle, the key-word area, the last object of the
    // first creation routine and Save To File, the only object of the second routine.
    QTest::addColumn<int>("k");  // 1-based place in the creation order
    QTest::newRow("the client, first") << 1;
    QTest::newRow("a text field") << 11;
    QTest::newRow("the key-word area") << 23;
    QTest::newRow("last of the first routine") << 30;
    QTest::newRow("Save To File, the second routine") << 31;
}

void TestMainWindow::FailedCreationStopsAtObject() {
    QFETCH(int, k);
    // kNames is 0-based, so place k is found at index k-1.
    const QString name = kNames.at(k - 1);
    // A window whose name k is already taken: adding object k fails, with no hook in the code.
    auto* window = new winMain;
    // The blocking object is parented to the window and not to the content area. It is therefore
    // not counted among the controls below, and deleting the window frees it.
    window->_AddControl(name, new QObject(window));
    QVERIFY_THROWS_EXCEPTION(UnsupportedOperationException, window->Constructor());

    // The blocking name stays first, followed by the k-1 objects added before the failure. For k =
    // 11 that is the blocking name and then the first ten names.
    QCOMPARE(window->ControlNames(), QStringList{name} + kNames.mid(0, k - 1));
    // The object that could not be added was released, not left as a stray widget.
    const auto controls =
        window->ContentArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The widgets are the k-1 added objects minus the client. For k = 11 that is 9 widgets. For k
    // = 1 nothing was added, so the count is 0 rather than k-2 = -1.
    QCOMPARE(controls.size(), k > 1 ? k - 2 : 0);
    // For k = 1 the client itself is the object that failed, so it exists only when k is greater
    // than 1.
    QCOMPARE(window->findChildren<GroqAPI*>().size(), k > 1 ? 1 : 0);
    // Construction stopped before the opening and the showing.
    QVERIFY(!window->isVisible());
    // The popup is the fifth object, so it exists only when k > 5. It has no rows yet, because the
    // rows come from the opening, which never ran.
    if (k > 5) QCOMPARE(window->popupVideoType()->RowCount(), 0);
    // The window was made with new and never registered through Instance, so the test deletes it
    // itself.
    delete window;
}

void TestMainWindow::BusyState_data() {
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // A message of only whitespace counts as blank. A blank busy message shows "Working..." and a
    // blank idle one shows "Ready". Any other message is shown as given, surrounding spaces
    // included, whether busy or idle.
    QTest::newRow("busy, empty message") << true << ""
                                         << "Working...";
    QTest::newRow("idle, blank message") << false << " \t\r\n "
                                         << "Ready";
    QTest::newRow("busy, blank message") << true << "  \n"
                                         << "Working...";
    QTest::newRow("message kept untrimmed") << true << "  Sending  "
                                            << "  Sending  ";
    QTest::newRow("idle with a message") << false << "Quick tags built 2026-03-14 09:26:53"
                                         << "Quick tags built 2026-03-14 09:26:53";
}

void TestMainWindow::BusyState() {
    QFETCH(bool, busy);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Twice: a repeated call leaves the same state.
    for (int i = 0; i < 2; ++i) {
        mWindow->SetBusyState(busy, message);
        QCOMPARE(mWindow->mIsBusy, busy);
        QCOMPARE(mWindow->lblStatus()->Text(), shown);
        // Only the two generate buttons change: disabled and greyed while busy, enabled with their
        // opening colours when idle.
        for (DesktopCustomButton* button :
             {mWindow->btnGenerateQuick(), mWindow->btnGenerateAI()}) {
            QCOMPARE(button->Enabled(), !busy);
            QCOMPARE(button->CurrentFillColor(), busy ? Rgb(0xB0B0B0) : Rgb(0xD9FFFF));
            QCOMPARE(button->CurrentCaptionColor(), busy ? Rgb(0xE0E0E0) : Rgb(0x000000));
            QCOMPARE(button->CurrentBorderColor(), busy ? Rgb(0x000000) : Rgb(0x0000FF));
        }
        // Copy and save stay enabled in both states, as do the popup, the TikTok pane and the
        // check box.
        for (DesktopCustomButton* button :
             {mWindow->btnCopyTikTok(), mWindow->btnCopyYouTube(), mWindow->btnSaveToFile()}) {
            QVERIFY(button->Enabled());
        }
        QVERIFY(mWindow->popupVideoType()->isEnabled());
        QVERIFY(mWindow->txtTikTokHashtags()->isEnabled());
        QVERIFY(mWindow->chkIncludeHooks()->isEnabled());
        // The status colour stays the same whichever state is set.
        QCOMPARE(mWindow->lblStatus()->palette().color(QPalette::WindowText), Rgb(0x3A6B2B));
    }
}

void TestMainWindow::BusyWindowStillCopiesButNotGenerates() {
    int generated = 0;
    // Both generate buttons count into one counter. Clicks made while busy must not raise Pressed
    // at all.
    mWindow->btnGenerateQuick()->Pressed.Bind([&](DesktopCustomButton&) { ++generated; });
    mWindow->btnGenerateAI()->Pressed.Bind([&](DesktopCustomButton&) { ++generated; });
    mWindow->SetBusyState(true, QStringLiteral("Requesting AI inspiration..."));
    QTest::mouseClick(mWindow->btnGenerateQuick(), Qt::LeftButton);
    QTest::mouseClick(mWindow->btnGenerateAI(), Qt::LeftButton);
    QCOMPARE(generated, 0);

    // Text typed into a pane during the busy state is still copied. The recorder's Clipboard
    // receives exactly the pane's text.
    mWindow->txtTikTokHashtags()->SetText(QStringLiteral("#Typed #WhileBusy"));
    QTest::mouseClick(mWindow->btnCopyTikTok(), Qt::LeftButton);
    QCOMPARE(mServices->Clipboard, QStringLiteral("#Typed #WhileBusy"));

    mWindow->SetBusyState(false, QStringLiteral("AI tags ready"));
    // Once idle again, one click counts exactly once.
    QTest::mouseClick(mWindow->btnGenerateQuick(), Qt::LeftButton);
    QCOMPARE(generated, 1);
}

void TestMainWindow::DarkAppearanceDrawsWhiteBackground_data() {
    // Covers both ways into dark: a window built under the dark palette, and a window that is
    // already open when the palette changes.
    QTest::addColumn<bool>("darkBeforeOpening");
    QTest::newRow("dark when the window opens") << true;
    QTest::newRow("switched to dark while open") << false;
}

void TestMainWindow::DarkAppearanceDrawsWhiteBackground() {
    QFETCH(bool, darkBeforeOpening);
    // Light: the system background shows, not the window's white.
    const QColor lightWindow = QApplication::palette().color(QPalette::Window);
    // The light palette's window colour must differ from white, or the check could not tell the
    // system background from the window's own white.
    QVERIFY(lightWindow != QColor(Qt::white));
    QCOMPARE(mWindow->ContentArea()->grab().toImage().pixelColor(kBareSpot), lightWindow);

    if (darkBeforeOpening) {
        // The window is rebuilt so it reads the dark palette while being constructed. mWindow
        // takes the new window so that cleanup deletes that one.
        delete mWindow;
        QApplication::setPalette(DarkPalette());
        mWindow = winMain::Instance();
    } else {
        SwitchTo(Appearance::Dark);
    }
    QVERIFY(mWindow->DrawsBackground());
    const QImage dark = mWindow->ContentArea()->grab().toImage();
    QCOMPARE(dark.pixelColor(kBareSpot), QColor(Qt::white));
    // Beside a caption's text the label shows the same white, so its black text stays readable.
    const QRect caption = mWindow->lblMood()->geometry();
    // The sample lies 2 px inside the right edge of the mood caption on its middle row, beside the
    // text, where white must show.
    QCOMPARE(dark.pixelColor(caption.right() - 2, caption.center().y()), QColor(Qt::white));
    QCOMPARE(mWindow->lblMood()->palette().color(QPalette::WindowText), Rgb(0x000000));
    // Colours set in code stay as they are.
    QCOMPARE(mWindow->txtTikTokHashtags()->palette().color(QPalette::Base), Rgb(0xF3FFF3));
    QCOMPARE(mWindow->btnCopyTikTok()->CurrentFillColor(), Rgb(0xD9FFFF));

    // Back to light: the system background shows again.
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
    QVERIFY(!mWindow->DrawsBackground());
    QCOMPARE(mWindow->ContentArea()->grab().toImage().pixelColor(kBareSpot),
             QApplication::palette().color(QPalette::Window));
}

void TestMainWindow::TextsStayReadable_data() { AppearanceRows(); }

void TestMainWindow::TextsStayReadable() {
    QFETCH(Appearance, appearance);
    SwitchTo(appearance);
    QList<QWidget*> controls;
    // mid(1) skips the client, which is not a widget.
    for (const QString& name : kNames.mid(1)) {
        controls << qobject_cast<QWidget*>(mWindow->_ControlByName(name));
    }
    // As the window opens: hints in the fields, placeholders in the areas, empty panes.
    mWindow->txtTikTokHashtags()->SetText(QStringLiteral("#NightDrive #NewMusic"));
    mWindow->txtYouTubeRuda()->SetText(QStringLiteral("night drive, new music"));
    VERIFY_READABLE(mWindow->ContentArea(), controls);
    // Typed text in every field and area.
    for (DesktopTextField* field : {mWindow->txtTitle(), mWindow->txtGenres(), mWindow->txtMood(),
                                    mWindow->txtAudience(), mWindow->txtCallToAction()}) {
        field->SetText(QStringLiteral("Night Drive"));
    }
    // Clicking the viewport gives the area focus and a caret, so the typed text lands where a
    // user's typing would.
    QTest::mouseClick(mWindow->txtDescription()->viewport(), Qt::LeftButton);
    QTest::keyClicks(mWindow->txtDescription(), QStringLiteral("Night drive"));
    QTest::mouseClick(mWindow->txtKeywords()->viewport(), Qt::LeftButton);
    QTest::keyClicks(mWindow->txtKeywords(), QStringLiteral("synthwave"));
    // The focus moves away from the key-word area, so the second check sees the areas without
    // keyboard focus.
    mWindow->popupVideoType()->setFocus();
    VERIFY_READABLE(mWindow->ContentArea(), controls);
}

void TestMainWindow::ClosingQuitsWithZero() {
    // Also while another window is open.
    QWidget other;
    // A second visible top-level window is open, and closing the main window must still record
    // exactly one quit with status 0.
    other.show();
    // The QPointer becomes null when the window is deleted, so QTRY_VERIFY can wait for a deletion
    // that happens later in the event loop.
    QPointer<winMain> window = mWindow;
    QVERIFY(mWindow->close());
    QCOMPARE(mServices->QuitStatuses, QList<int>{0});
    QTRY_VERIFY(window.isNull());  // the closed window goes away
    // The window deletes itself, so mWindow is cleared and the delete in cleanup does nothing.
    mWindow = nullptr;
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
