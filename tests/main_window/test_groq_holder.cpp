// The window's chat client: the holder class, its designer settings and its two bindings.
#include <QtTest>

#include "main_window/groq_holder.h"
#include "main_window/win_main.h"
#include "platform/desktop_label.h"
#include "platform/settings.h"
#include "support/recording_services.h"

// Checks the chat client holder that the main window keeps, both as the window builds it and as a
// standalone object with no window.
class TestGroqHolder : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void ClientSettingsOnTheWindow();
    void ConfiguredKeyIsTakenNeverShown();
    void EachSettingReachesItsMember();
    void UnknownSettingIsRefused();
    void OwnerWindowIsHeldWeakly();
    void ConstructorEmptiesHistory();
    void EventsReachTheWindowHandlers();

  private:
    // Made fresh in init for every test; ClientSettingsOnTheWindow and
    // ConfiguredKeyIsTakenNeverShown require its Messages list to stay empty while the window is
    // built.
    RecordingServices* mServices = nullptr;
};

void TestGroqHolder::init() {
    // The settings file is removed before and after each test, so a key written by
    // ConfiguredKeyIsTakenNeverShown cannot reach the window built by the next test.
    QFile::remove(Settings::FilePath());
    mServices = new RecordingServices;
}

void TestGroqHolder::cleanup() {
    delete mServices;
    mServices = nullptr;
    QFile::remove(Settings::FilePath());
}

// The dynamic_cast proves that the GroqAPI the window hands out is the holder type. The
// comparisons that follow pin each designer value the window applies to its client.
void TestGroqHolder::ClientSettingsOnTheWindow() {
    std::unique_ptr<winMain> window(winMain::Instance());
    GroqAPI* groq = window->Groq();
    auto* holder = dynamic_cast<winMain::_wrapper_Groq*>(groq);
    QVERIFY(holder);
    QCOMPARE(holder->ClassName(), QStringLiteral("winMain._wrapper_Groq"));
    QCOMPARE(holder->Window(), window.get());
    QCOMPARE(groq->Model, QStringLiteral("openai/gpt-oss-120b"));
    QCOMPARE(groq->Temperature, 0.8);
    QCOMPARE(groq->TopP, 1.0);
    QCOMPARE(groq->MaxTokens, 1024);
    QCOMPARE(groq->max_context_tokens, 8192);
    QCOMPARE(groq->Memory, false);
    QCOMPARE(groq->SystemMessage, QString());
    QCOMPARE(groq->FollowRedirects, false);
    QCOMPARE(groq->AllowCertificateValidation, true);
    QCOMPARE(groq->History().Count(), 0);
    // No key is built in: with none configured the designer value is empty.
    QCOMPARE(holder->Setting(QStringLiteral("APIKey")).toString(), QString());
    // Setting keeps each value's own type: MaxTokens comes back as qint64 even though the member
    // compares equal to the int 1024.
    QCOMPARE(holder->Setting(QStringLiteral("MaxTokens")).metaType(),
             QMetaType::fromType<qint64>());
    QCOMPARE(holder->Setting(QStringLiteral("Temperature")).metaType(),
             QMetaType::fromType<double>());
    QVERIFY(mServices->Messages.isEmpty());
    // A second call returns the same pointer, so Groq() does not build a new client each time.
    QCOMPARE(window->Groq(), groq);
}

// A key written to the settings before the window exists becomes both the designer value and the
// member, and it must not appear anywhere in the status text.
void TestGroqHolder::ConfiguredKeyIsTakenNeverShown() {
    const QString key = QStringLiteral("gsk_configuredKeyForTheWindowTest0123456789");
    Settings::Write(Settings::kServiceAPIKey, key);
    std::unique_ptr<winMain> window(winMain::Instance());
    auto* holder = dynamic_cast<winMain::_wrapper_Groq*>(window->Groq());
    QVERIFY(holder);
    QCOMPARE(holder->Setting(QStringLiteral("APIKey")).toString(), key);
    QCOMPARE(holder->APIKey, key);
    QVERIFY(!window->lblStatus()->Text().contains(key));
    QVERIFY(mServices->Messages.isEmpty());
}

void TestGroqHolder::EachSettingReachesItsMember() {
    winMain::_wrapper_Groq holder;
    // Each name sets the member of the same name. Integer settings are passed as qint64, the type
    // Setting reports for them.
    _SetProperties(&holder, {{"FollowRedirects", true},
                             {"APIKey", QStringLiteral("k")},
                             {"Model", QStringLiteral("m")},
                             {"SystemMessage", QStringLiteral("s")},
                             {"Memory", true},
                             {"MaxTokens", qint64(11)},
                             {"Temperature", 0.25},
                             {"TopP", 0.5},
                             {"max_context_tokens", qint64(22)},
                             {"AllowCertificateValidation", false}});
    QCOMPARE(holder.FollowRedirects, true);
    QCOMPARE(holder.APIKey, QStringLiteral("k"));
    QCOMPARE(holder.Model, QStringLiteral("m"));
    QCOMPARE(holder.SystemMessage, QStringLiteral("s"));
    QCOMPARE(holder.Memory, true);
    QCOMPARE(holder.MaxTokens, 11);
    QCOMPARE(holder.Temperature, 0.25);
    QCOMPARE(holder.TopP, 0.5);
    QCOMPARE(holder.max_context_tokens, 22);
    QCOMPARE(holder.AllowCertificateValidation, false);
}

void TestGroqHolder::UnknownSettingIsRefused() {
    winMain::_wrapper_Groq holder;
    // Both a misspelled name and "Left", a name that belongs to windows and not to the client,
    // throw KeyNotFoundException. Temperature keeps the standalone default of 1.0, not the 0.8 the
    // window applies, so neither failed call changed it.
    QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, _SetProperties(&holder, {{"Temprature", 0.1}}));
    QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, _SetProperties(&holder, {{"Left", qint64(3)}}));
    QCOMPARE(holder.Temperature, 1.0);
    // Reading an unknown name gives an invalid QVariant instead of throwing.
    QVERIFY(!holder.Setting(QStringLiteral("Temprature")).isValid());
}

// A fresh holder has no window. A later _SetWindow replaces the earlier one, and deleting the held
// window turns Window() into null, so the holder neither keeps the window alive nor dangles.
void TestGroqHolder::OwnerWindowIsHeldWeakly() {
    winMain::_wrapper_Groq holder;
    QCOMPARE(holder.Window(), nullptr);
    auto* first = new winMain;
    auto* second = new winMain;
    holder._SetWindow(first);
    holder._SetWindow(second);
    QCOMPARE(holder.Window(), second);
    delete second;
    QCOMPARE(holder.Window(), nullptr);
    delete first;
    // _SetIndex writes the value that both _Index() and the public Index member read back.
    holder._SetIndex(7);
    QCOMPARE(holder._Index(), 7);
    QCOMPARE(holder.Index, 7);
}

void TestGroqHolder::ConstructorEmptiesHistory() {
    winMain::_wrapper_Groq holder;
    holder.AddMessage(QStringLiteral("user"), QStringLiteral("Tags for a night-drive track"));
    QCOMPARE(holder.History().Count(), 1);
    // Constructor empties the history, so calling it on a used holder starts a new conversation:
    // one added message becomes zero.
    holder.Constructor();
    QCOMPARE(holder.History().Count(), 0);
}

// Raising the client's events runs the handlers the window bound. Error code 503 yields "Groq
// error 503", and a response tagged "available.models" reports the models as ready even when its
// array is empty.
void TestGroqHolder::EventsReachTheWindowHandlers() {
    std::unique_ptr<winMain> window(winMain::Instance());
    GroqAPI* groq = window->Groq();
    groq->ErrorReceived.Raise(*groq, QStringLiteral("https://example.invalid"), 503, QString());
    QCOMPARE(window->lblStatus()->Text(), QStringLiteral("Groq error 503"));
    groq->ResponseReceived.Raise(*groq, QStringLiteral("available.models"), JSONItem::NewArray());
    QCOMPARE(window->lblStatus()->Text(), QStringLiteral("AI models ready"));
}

QTEST_MAIN(TestGroqHolder)
#include "test_groq_holder.moc"
