/*
 * Drives the main window's quick tag build through its controls and its public members. init takes
 * the window from winMain::Instance, clears the recorded messages and waits until the window is
 * active; cleanup deletes the window. Each test expects the popup on its second row and the
 * description and keywords areas holding grey placeholders. RecordingServices collects the
 * messages the window shows so tests can assert on them. Tests cover popup selection and its
 * fallbacks, placeholder clearing, the input guard, token order in the hashtag area, the other tag
 * list and a full typed run.
 */
#include <QApplication>
#include <QtTest>

#include "main_window/win_main.h"
#include "platform/desktop_check_box.h"
#include "platform/desktop_custom_button.h"
#include "platform/desktop_label.h"
#include "platform/desktop_popup_menu.h"
#include "platform/desktop_text_area.h"
#include "platform/desktop_text_field.h"
#include "platform/value.h"
#include "support/recording_services.h"

namespace {
const QString kDescriptionPlaceholder = QStringLiteral("Hook, story, line...");
const QString kKeywordsPlaceholder =
    QStringLiteral("Enter keywords, key phrase, and/or key line...");
// Placeholder text is grey; an area cleared of its placeholder turns black.
const QColor kGrey(0x55, 0x55, 0x55);
const QColor kBlack(0x00, 0x00, 0x00);
const QString kGuardMessage = QStringLiteral("Describe the clip or add a few keywords first.");
// A successful quick build must leave this exact status text, compared as written.
const QString kBuiltStatus = QStringLiteral("Quick tags built 2026-03-14 09:26:53");
// The tail that follows the word hashtags while the popup stays on its default Music Video row:
// that row's fixed tags, then the common ones, joined by single blanks.
const QString kMusicVideoTail = QStringLiteral(
    "#MusicVideo #OfficialVideo #Visuals #DirectorLife #FYP #Divuv #TarnwickViralRuda");

// The seven form fields, in the order the quick build reads them for word tokens.
struct Form {
    // The member order also fixes the order of brace-initialised rows such as Form{title,
    // description, ...}.
    QString title, description, keywords, genres, mood, audience, callToAction;
};

// Zero-padded words joined by blanks: ("t", 3) gives "t00 t01 t02".
QString Words(const QString& prefix, int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) words << prefix + QString::number(i).rightJustified(2, u'0');
    return words.join(u' ');
}
}  // namespace
// Registers Form so it can be used as a QTest data column.
Q_DECLARE_METATYPE(Form)

class TestQuickWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void OpensOnMusicVideo();
    void PopupSelectionTakesTheRowOver_data();
    void PopupSelectionTakesTheRowOver();
    void RowsWithBlankTextsOrNoPair_data();
    void RowsWithBlankTextsOrNoPair();
    void NoSelectionChangesNothing();
    void GettersFallBackOnlyWhenBlank();
    void Placeholders_data();
    void Placeholders();
    void InputGuard_data();
    void InputGuard();
    void TokensFollowTheFieldOrder_data();
    void TokensFollowTheFieldOrder();
    void YouTubeTags_data();
    void YouTubeTags();
    void TypingAndClickingBuildsBothAreas();

  private:
    void Fill(const Form& form);

    // Messages holds every message the window shows, in order.
    RecordingServices mServices;
    winMain* mWindow = nullptr;
};

void TestQuickWindow::init() {
    // Cleared first so each test sees only the messages it caused.
    mServices.Messages.clear();
    mWindow = winMain::Instance();
    QVERIFY(mWindow);
    mWindow->activateWindow();
    // Mouse and key events sent by QTest reach the window only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(mWindow));
}

void TestQuickWindow::cleanup() {
    // Deleting the window ends its state, so one test's edits do not carry into the next.
    delete mWindow;
    mWindow = nullptr;
}

// SetText writes each field directly and replaces any placeholder, with no key or click events.
void TestQuickWindow::Fill(const Form& form) {
    mWindow->txtTitle()->SetText(form.title);
    mWindow->txtDescription()->SetText(form.description);
    mWindow->txtKeywords()->SetText(form.keywords);
    mWindow->txtGenres()->SetText(form.genres);
    mWindow->txtMood()->SetText(form.mood);
    mWindow->txtAudience()->SetText(form.audience);
    mWindow->txtCallToAction()->SetText(form.callToAction);
}

void TestQuickWindow::OpensOnMusicVideo() {
    DesktopPopupMenu* popup = mWindow->popupVideoType();
    QCOMPARE(popup->RowCount(), 3);
    const QStringList texts = {"Music Track", "Music Video", "Other Video"};
    const QStringList keys = {"music-track", "music-video", "other-video"};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(popup->RowTextAt(row), texts.at(row));
        const Value tag = popup->RowTagAt(row);
        // Every row's tag is a Pair of the display text and the key.
        QCOMPARE(tag.metaType(), QMetaType::fromType<Pair>());
        QCOMPARE(tag.value<Pair>().Left.toString(), texts.at(row));
        QCOMPARE(tag.value<Pair>().Right.toString(), keys.at(row));
    }
    // The window opens on the second row.
    QCOMPARE(popup->SelectedRowIndex(), 1);
    QCOMPARE(mWindow->SelectedVideoType(), QStringLiteral("Music Video"));
    QCOMPARE(mWindow->SelectedVideoTypeKey(), QStringLiteral("music-video"));
    // Opening leaves the ready text; only a later selection or repopulation writes the focus line.
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Ready for input"));

    // Filling the rows again rebuilds them rather than adding three more.
    popup->SetSelectedRowIndex(2);
    // Repopulating resets the selection to the second row even though the third was chosen, and
    // writes the focus line for it.
    mWindow->PopulateVideoTypes();
    QCOMPARE(popup->RowCount(), 3);
    QCOMPARE(popup->SelectedRowIndex(), 1);
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Focus: Music Video"));
}

void TestQuickWindow::PopupSelectionTakesTheRowOver_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("key");
    QTest::newRow("Other Video") << 2 << "Other Video"
                                 << "other-video";
    QTest::newRow("Music Track") << 0 << "Music Track"
                                 << "music-track";
}

void TestQuickWindow::PopupSelectionTakesTheRowOver() {
    QFETCH(int, row);
    QFETCH(QString, type);
    QFETCH(QString, key);
    // A busy window keeps its busy flag and disabled buttons; only the status line follows.
    mWindow->SetBusyState(true, QStringLiteral("Requesting AI inspiration..."));
    mWindow->popupVideoType()->SetSelectedRowIndex(row);
    QCOMPARE(mWindow->SelectedVideoType(), type);
    QCOMPARE(mWindow->SelectedVideoTypeKey(), key);
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Focus: ") + type);
    // The flag and button state set by SetBusyState survive the selection change.
    QVERIFY(mWindow->mIsBusy);
    QVERIFY(!mWindow->btnGenerateQuick()->Enabled());
}

void TestQuickWindow::RowsWithBlankTextsOrNoPair_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("pairTag");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("takenKey");
    // With an empty key the key is taken from the display text, in lower case and with only its
    // first blank turned into a hyphen: "Long Form Video" gives "long-form video".
    QTest::newRow("key from the first blank only") << "Long Form Video"
                                                   << "" << true << "Long Form Video"
                                                   << "long-form video";
    // A key of blanks counts as empty, so the single-word display text becomes the key in lower
    // case.
    QTest::newRow("key from one word") << "Shorts"
                                       << "  " << true << "Shorts"
                                       << "shorts";
    // With both texts blank the getters fall back to Music Track and music-track.
    QTest::newRow("both blank") << ""
                                << "" << true << "Music Track"
                                << "music-track";
    // A blank display text falls back on its own, while a key that is not blank is kept.
    QTest::newRow("blank display, own key") << " "
                                            << "x" << true << "Music Track"
                                            << "x";
    QTest::newRow("untrimmed values kept") << " Live "
                                           << " live " << true << " Live "
                                           << " live ";
    // A row whose tag is not a Pair gives both defaults.
    QTest::newRow("tag is no pair") << "Clip"
                                    << "clip" << false << "Music Track"
                                    << "music-track";
}

void TestQuickWindow::RowsWithBlankTextsOrNoPair() {
    QFETCH(QString, display);
    QFETCH(QString, key);
    QFETCH(bool, pairTag);
    QFETCH(QString, type);
    QFETCH(QString, takenKey);
    DesktopPopupMenu* popup = mWindow->popupVideoType();
    // The new row goes to the end of the popup, which is why the last index is used.
    mWindow->AddVideoType(display, key);
    const int row = popup->RowCount() - 1;
    QCOMPARE(popup->RowTextAt(row), display);
    // A plain string tag replaces the Pair, so the row holds no key.
    if (!pairTag) popup->SetRowTagAt(row, QStringLiteral("clip"));
    popup->SetSelectedRowIndex(row);
    QCOMPARE(mWindow->SelectedVideoType(), type);
    QCOMPARE(mWindow->SelectedVideoTypeKey(), takenKey);
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Focus: ") + type);
}

void TestQuickWindow::NoSelectionChangesNothing() {
    mWindow->popupVideoType()->SetSelectedRowIndex(2);
    mWindow->lblStatus()->SetText(QStringLiteral("before"));
    // No row is selected, so the update below has nothing to read.
    mWindow->popupVideoType()->SetSelectedRowIndex(-1);
    // With no selection the previous type, key and status stay as they were.
    mWindow->UpdateSelectedVideoType();
    QCOMPARE(mWindow->SelectedVideoType(), QStringLiteral("Other Video"));
    QCOMPARE(mWindow->SelectedVideoTypeKey(), QStringLiteral("other-video"));
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("before"));
}

void TestQuickWindow::GettersFallBackOnlyWhenBlank() {
    // A mix of blanks and tabs counts as blank, just as an empty string does.
    mWindow->mSelectedVideoType = QStringLiteral(" \t ");
    mWindow->mVideoTypeKey = QString();
    QCOMPARE(mWindow->SelectedVideoType(), QStringLiteral("Music Track"));
    QCOMPARE(mWindow->SelectedVideoTypeKey(), QStringLiteral("music-track"));
    // Text that is not blank comes back exactly as stored, padding included.
    mWindow->mSelectedVideoType = QStringLiteral(" Other Video ");
    mWindow->mVideoTypeKey = QStringLiteral(" other-video ");
    QCOMPARE(mWindow->SelectedVideoType(), QStringLiteral(" Other Video "));
    QCOMPARE(mWindow->SelectedVideoTypeKey(), QStringLiteral(" other-video "));
}

void TestQuickWindow::Placeholders_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("descriptionAfter");
    QTest::addColumn<QString>("keywordsAfter");
    // The placeholder is recognised regardless of case, so its capitalised form is cleared too.
    const QString upper = kDescriptionPlaceholder.toUpper();
    QTest::newRow("click clears the description only")
        << "click description" << kDescriptionPlaceholder << kKeywordsPlaceholder << ""
        << kKeywordsPlaceholder;
    QTest::newRow("click clears the keywords only")
        << "click keywords" << kDescriptionPlaceholder << kKeywordsPlaceholder
        << kDescriptionPlaceholder << "";
    QTest::newRow("placeholder in capitals")
        << "click description" << upper << kKeywordsPlaceholder << "" << kKeywordsPlaceholder;
    // Any extra character, even a blank, makes the text input, so it stays in place and stays
    // grey.
    QTest::newRow("trailing blank keeps it")
        << "click description" << kDescriptionPlaceholder + " " << kKeywordsPlaceholder
        << kDescriptionPlaceholder + " " << kKeywordsPlaceholder;
    QTest::newRow("line break keeps it")
        << "click keywords" << kDescriptionPlaceholder << kKeywordsPlaceholder + "\n"
        << kDescriptionPlaceholder << kKeywordsPlaceholder + "\n";
    // Each generate button clears both placeholders, and the keywords one in lower case is still
    // recognised.
    QTest::newRow("AI button clears both")
        << "AI button" << kDescriptionPlaceholder << kKeywordsPlaceholder.toLower() << ""
        << "";
    QTest::newRow("quick button clears both")
        << "quick button" << kDescriptionPlaceholder << kKeywordsPlaceholder << ""
        << "";
}

void TestQuickWindow::Placeholders() {
    QFETCH(QString, action);
    QFETCH(QString, description);
    QFETCH(QString, keywords);
    QFETCH(QString, descriptionAfter);
    QFETCH(QString, keywordsAfter);
    DesktopTextArea* areas[] = {mWindow->txtDescription(), mWindow->txtKeywords()};
    for (DesktopTextArea* area : areas) {
        // Both areas open grey with their placeholders before the row's text is set.
        QCOMPARE(area->TextColor(), kGrey);
    }
    QCOMPARE(areas[0]->Text(), kDescriptionPlaceholder);
    QCOMPARE(areas[1]->Text(), kKeywordsPlaceholder);
    areas[0]->SetText(description);
    areas[1]->SetText(keywords);

    auto act = [&] {
        if (action == QLatin1String("click description")) {
            // The click goes to the viewport, which receives the mouse events for a text area.
            QTest::mouseClick(areas[0]->viewport(), Qt::LeftButton);
        } else if (action == QLatin1String("click keywords")) {
            QTest::mouseClick(areas[1]->viewport(), Qt::LeftButton);
        } else if (action == QLatin1String("AI button")) {
            QTest::mouseClick(mWindow->btnGenerateAI(), Qt::LeftButton);
        } else {
            QTest::mouseClick(mWindow->btnGenerateQuick(), Qt::LeftButton);
        }
    };
    act();
    const QString expected[] = {descriptionAfter, keywordsAfter};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(areas[i]->Text(), expected[i]);
        // SetText leaves the colour grey, so only an area cleared by the action turns black.
        QCOMPARE(areas[i]->TextColor(), expected[i].isEmpty() ? kBlack : kGrey);
    }
    // Never restored: the same action again, on an emptied area, brings nothing back.
    act();
    for (int i = 0; i < 2; ++i) {
        if (expected[i].isEmpty()) QCOMPARE(areas[i]->Text(), QString());
    }
}

void TestQuickWindow::InputGuard_data() {
    QTest::addColumn<Form>("form");
    // The guard treats every field as empty.
    QTest::newRow("empty form") << Form{};
    // Tabs, line endings, no-break and ideographic spaces all count as blank.
    QTest::newRow("white space only")
        << Form{" \t ", "\n\r\n", QString::fromUtf8("\u00A0\u3000"), "", "", "", ""};
    // Only title, description and keywords count for the guard; the four other fields are filled
    // here and the guard still fires.
    QTest::newRow("only the fields that do not count")
        << Form{"", "", "", "Synthwave", "Dreamy", "Retro fans", "Subscribe"};
}

// The guard shows its message and moves the focus; results, status and busy state stay.
void TestQuickWindow::InputGuard() {
    QFETCH(Form, form);
    Fill(form);
    // Old results and a busy state are seeded so the test can show the guard leaves them all in
    // place.
    mWindow->txtTikTokHashtags()->SetText(QStringLiteral("#Old"));
    mWindow->txtYouTubeRuda()->SetText(QStringLiteral("old tag"));
    mWindow->SetBusyState(true, QStringLiteral("Requesting AI inspiration..."));
    // Focus starts on the title so that the guard moving it to the description can be seen.
    mWindow->txtTitle()->setFocus();
    QVERIFY(mWindow->txtTitle()->hasFocus());

    // Called directly because the busy state has disabled the quick button.
    mWindow->GenerateQuickRuda();

    // Exactly one message, and it is the guard's.
    QCOMPARE(mServices.Messages, QStringList{kGuardMessage});
    QVERIFY(mWindow->txtDescription()->hasFocus());
    QCOMPARE(mWindow->txtTikTokHashtags()->Text(), QStringLiteral("#Old"));
    QCOMPARE(mWindow->txtYouTubeRuda()->Text(), QStringLiteral("old tag"));
    QCOMPARE(mWindow->lblStatus()->Text(), QStringLiteral("Requesting AI inspiration..."));
    QVERIFY(mWindow->mIsBusy);
    QVERIFY(!mWindow->btnGenerateQuick()->Enabled());
    QVERIFY(!mWindow->btnGenerateAI()->Enabled());
    QCOMPARE(mWindow->txtTitle()->Text(), form.title);
    QCOMPARE(mWindow->txtGenres()->Text(), form.genres);
}

void TestQuickWindow::TokensFollowTheFieldOrder_data() {
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("tiktok");
    // The 20-word cap counts across fields in form order: 19 title words plus "aud" from audience
    // make 20, so the call-to-action word is dropped.
    QTest::newRow("audience before call to action under the cap")
        << Form{Words("t", 19), "", "", "", "", "aud", "cta"}
        << Words("#T", 19) + " #Aud " + kMusicVideoTail;
    // Twenty description words fill the cap before the keywords field is read.
    QTest::newRow("description before keywords under the cap")
        << Form{"", Words("d", 20), "keyword", "", "", "", ""}
        << Words("#D", 20) + " " + kMusicVideoTail;
    // "NIGHT", "summer" and the repeated "drive" are dropped regardless of case, and the title's
    // spelling wins.
    QTest::newRow("first form and place win")
        << Form{"Summer night", "", "NIGHT summer drive", "", "", "", ""}
        << "#Summer #Night #Drive " + kMusicVideoTail;
    // "#" is not blank, so the guard lets it through, but cleaning leaves no token, so only the
    // tail remains.
    QTest::newRow("a lone hash passes the guard but gives no token")
        << Form{"#", "", "", "", "", "", ""} << kMusicVideoTail;
    // Text that is more than the placeholder counts as input, and its words become hashtags like
    // any others.
    QTest::newRow("placeholder with more words is input")
        << Form{"", kDescriptionPlaceholder + " more", "", "", "", "", ""}
        << "#Hook #Story #Line #More " + kMusicVideoTail;
}

void TestQuickWindow::TokensFollowTheFieldOrder() {
    QFETCH(Form, form);
    QFETCH(QString, tiktok);
    Fill(form);
    // Multi-line text is seeded so that a result free of line breaks shows the other area was
    // rewritten.
    mWindow->txtYouTubeRuda()->SetText(QStringLiteral("AI hook\n\nold, tags"));
    // Clicking, not calling, runs the button's whole path, including the placeholder clearing.
    QTest::mouseClick(mWindow->btnGenerateQuick(), Qt::LeftButton);
    QCOMPARE(mServices.Messages, QStringList{});
    QCOMPARE(mWindow->txtTikTokHashtags()->Text(), tiktok);
    QVERIFY(!mWindow->txtYouTubeRuda()->Text().contains(u'\n'));
    QCOMPARE(mWindow->lblStatus()->Text(), kBuiltStatus);
}

void TestQuickWindow::YouTubeTags_data() {
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("tags");
    // The second list reads title, keywords, description, genres, mood, call to action and
    // audience. Keywords split at commas and semicolons, the description at commas and line
    // breaks, and "Synthwave" is dropped as a repeat of "synthwave". After the field values come
    // the key's fixed phrases, the selected row's display text and one closing phrase.
    QTest::newRow("seven fields, genre repeat dropped") << Form{"Midnight Drive",
                                                                "A neon-lit ride,\n80s vibes",
                                                                "synthwave, night drive; retro",
                                                                "Synthwave",
                                                                "Dreamy",
                                                                "Retro fans",
                                                                "Subscribe"}
                                                        << 1 << "music-video"
                                                        << QStringList{"Midnight Drive",
                                                                       "synthwave",
                                                                       "night drive",
                                                                       "retro",
                                                                       "A neon-lit ride",
                                                                       "80s vibes",
                                                                       "Dreamy",
                                                                       "Subscribe",
                                                                       "Retro fans",
                                                                       "official music video",
                                                                       "cinematic visuals",
                                                                       "Music Video",
                                                                       "tiktok trend inspiration"};
    QTest::newRow("field order: title, keywords, description, genres, mood, call, audience")
        << Form{"t", "d", "k", "g", "m", "a", "c"} << 2 << "other-video"
        << QStringList{"t",           "k",
                       "d",           "g",
                       "m",           "c",
                       "a",           "viral video idea",
                       "Other Video", "tiktok trend inspiration"};
    // "ROCK" and "rock" repeat the title regardless of case, and only "Pop" from the call to
    // action's semicolon list is new.
    QTest::newRow("later field repeats an earlier one")
        << Form{"Rock", "", "", "", "", "ROCK", "rock; Pop"} << 2 << "other-video"
        << QStringList{"Rock", "Pop", "viral video idea", "Other Video",
                       "tiktok trend inspiration"};
    QTest::newRow("all fields empty") << Form{} << 1 << "music-video"
                                      << QStringList{"official music video", "cinematic visuals",
                                                     "Music Video", "tiktok trend inspiration"};
    // The typed "Official Audio" takes the place of the key's fixed "official audio", in the typed
    // case.
    QTest::newRow("fixed phrases already typed")
        << Form{"", "", "Official Audio, music track", "", "", "", ""} << 0 << "music-track"
        << QStringList{"Official Audio", "music track", "new music release",
                       "tiktok trend inspiration"};
    // The key chooses the fixed phrases while the selected row supplies the display text, so the
    // two can disagree.
    QTest::newRow("key and selection differ")
        << Form{} << 2 << "music-track"
        << QStringList{"new music release", "official audio", "Other Video",
                       "tiktok trend inspiration"};
}

void TestQuickWindow::YouTubeTags() {
    QFETCH(Form, form);
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QStringList, tags);
    Fill(form);
    mWindow->popupVideoType()->SetSelectedRowIndex(row);
    // This list shows up in no expected row; the tags come from the form and the popup.
    const TagList unused = {"ignored"};
    QCOMPARE(mWindow->BuildYouTubeRuda(unused, key), tags);
}

// Typed and clicked like a user; the check boxes play no part in the quick build.
void TestQuickWindow::TypingAndClickingBuildsBothAreas() {
    // "neon-lit" becomes "#NeonLit", and "Drive", "Synthwave" and "Retro" are dropped as repeats.
    const QString expectedTikTok =
        QStringLiteral(
            "#Midnight #Drive #A #NeonLit #Ride #80s #Vibes #Synthwave #Night #Retro "
            "#Dreamy #Fans #Subscribe ") +
        kMusicVideoTail;
    const QString expectedYouTube = QStringLiteral(
        "Midnight Drive, synthwave, night drive, retro, A neon-lit ride, 80s vibes, Dreamy, "
        "Subscribe, Retro fans, official music video, cinematic visuals, Music Video, tiktok "
        "trend inspiration");

    QTest::keyClicks(mWindow->txtTitle(), QStringLiteral("Midnight Drive"));
    // The click clears the placeholder, so the typed text stands alone, as the check below
    // confirms.
    QTest::mouseClick(mWindow->txtDescription()->viewport(), Qt::LeftButton);
    QTest::keyClicks(mWindow->txtDescription()->viewport(), QStringLiteral("A neon-lit ride,"));
    // Return puts the line break into the description that later splits it into two tags.
    QTest::keyClick(mWindow->txtDescription()->viewport(), Qt::Key_Return);
    QTest::keyClicks(mWindow->txtDescription()->viewport(), QStringLiteral("80s vibes"));
    QTest::mouseClick(mWindow->txtKeywords()->viewport(), Qt::LeftButton);
    QTest::keyClicks(mWindow->txtKeywords()->viewport(),
                     QStringLiteral("synthwave, night drive; retro"));
    QTest::keyClicks(mWindow->txtGenres(), QStringLiteral("Synthwave"));
    QTest::keyClicks(mWindow->txtMood(), QStringLiteral("Dreamy"));
    QTest::keyClicks(mWindow->txtAudience(), QStringLiteral("Retro fans"));
    QTest::keyClicks(mWindow->txtCallToAction(), QStringLiteral("Subscribe"));
    QCOMPARE(mWindow->txtDescription()->Text(), QStringLiteral("A neon-lit ride,\n80s vibes"));

    // Both check box settings must give the same output.
    for (bool checked : {false, true}) {
        mWindow->chkIncludeHooks()->setChecked(checked);
        mWindow->chkBoostCommunity()->setChecked(!checked);
        // The status is cleared so each pass shows the build writing it again.
        mWindow->lblStatus()->SetText(QString());
        QTest::mouseClick(mWindow->btnGenerateQuick(), Qt::LeftButton);
        QCOMPARE(mWindow->txtTikTokHashtags()->Text(), expectedTikTok);
        QCOMPARE(mWindow->txtYouTubeRuda()->Text(), expectedYouTube);
        QCOMPARE(mWindow->lblStatus()->Text(), kBuiltStatus);
    }
    QCOMPARE(mServices.Messages, QStringList{});
    // A quick build leaves no busy state, no AI wait and no retries behind.
    QVERIFY(!mWindow->mIsBusy);
    QVERIFY(mWindow->btnGenerateQuick()->Enabled());
    QVERIFY(mWindow->btnGenerateAI()->Enabled());
    QVERIFY(!mWindow->mAwaitingAI);
    QCOMPARE(mWindow->mAIRetryCount, 0);
}

QTEST_MAIN(TestQuickWindow)
#include "test_quick_window.moc"
