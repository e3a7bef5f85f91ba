// The main window: the form, the two result panes, the status line and the action buttons,
// and the behaviour behind them. Its member functions are defined in the folder of the part
// of the program they belong to: the quick engine in tagging/, the AI workflow in
// ai/workflow/, the window itself here.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include "platform/class_record.h"
#include "platform/desktop_window.h"
#include "platform/json_item.h"

class GroqAPI;
class DesktopLabel;
class DesktopTextField;
class DesktopTextArea;
class DesktopPopupMenu;
class DesktopCheckBox;
class DesktopCustomButton;
class DesktopMenuItem;
class DesktopQuitMenuItem;
class FolderItem;

// An ordered list of tags, hashtags, phrases or word tokens.
using TagList = QStringList;

class winMain : public DesktopWindow {
    Q_OBJECT
  public:
    static constexpr const char* kClassName = "winMain.winMain";
    // The holder through which the window keeps its chat client among its named objects.
    class _wrapper_Groq;

    winMain();
    ~winMain() override;

    // The main window's single instance: the live window, or a new one, built and shown.
    static winMain* Instance();
    static ClassRecord BuildClassRecord();
    static bool IsEventImplemented(const QString& eventName);

    // Window events.
    void _Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void _CreateControls1();
    void AddMenuHandlers() override;
    void Event_Opening() override;
    void Event_Closing() override;

    // Object accessors: the object added under the accessor's name, converted to its class.
    GroqAPI* Groq() const;
    DesktopLabel* lblHeading() const;
    DesktopLabel* lblSubheading() const;
    DesktopLabel* lblVideoType() const;
    DesktopPopupMenu* popupVideoType() const;
    DesktopLabel* lblDescription() const;
    DesktopTextArea* txtDescription() const;
    DesktopLabel* lblKeywords() const;
    DesktopTextField* txtTitle() const;
    DesktopLabel* lblMood() const;
    DesktopTextField* txtMood() const;
    DesktopLabel* lblAudience() const;
    DesktopTextField* txtAudience() const;
    DesktopLabel* lblCallToAction() const;
    DesktopTextField* txtCallToAction() const;
    DesktopCheckBox* chkIncludeHooks() const;
    DesktopCheckBox* chkBoostCommunity() const;
    DesktopLabel* lblTikTok() const;
    DesktopTextArea* txtTikTokHashtags() const;
    DesktopLabel* lblYouTube() const;
    DesktopTextArea* txtYouTubeRuda() const;
    DesktopLabel* lblStatus() const;
    DesktopTextArea* txtKeywords() const;
    DesktopLabel* lbltitle() const;
    DesktopTextField* txtGenres() const;
    DesktopLabel* lblGenre() const;
    DesktopCustomButton* btnCopyTikTok() const;
    DesktopCustomButton* btnCopyYouTube() const;
    DesktopCustomButton* btnGenerateAI() const;
    DesktopCustomButton* btnGenerateQuick() const;
    DesktopCustomButton* btnSaveToFile() const;

    // Handlers bound to the objects' events.
    void Groq_ResponseReceived(GroqAPI& sender, const QString& kind, JSONItem data);
    void Groq_ErrorReceived(GroqAPI& sender, const QString& url, qint64 status,
                            const QString& body);
    void popupVideoType_SelectionChanged(DesktopPopupMenu& popup, const DesktopMenuItem& row);
    bool txtDescription_MouseDown(DesktopTextArea& area, int x, int y);
    bool txtKeywords_MouseDown(DesktopTextArea& area, int x, int y);
    void btnCopyTikTok_Pressed(DesktopCustomButton& button);
    void btnCopyYouTube_Pressed(DesktopCustomButton& button);
    void btnGenerateAI_Pressed(DesktopCustomButton& button);
    void btnGenerateQuick_Pressed(DesktopCustomButton& button);
    void btnSaveToFile_Pressed(DesktopCustomButton& button);

    // Menu-entry accessors: the node of the accessor's name in the window's menu bar.
    DesktopMenuItem* HelpMenu() const;
    DesktopMenuItem* HelpLicenseAgreement() const;
    DesktopMenuItem* HelpAbout() const;
    DesktopMenuItem* UntitledSeparator() const;
    DesktopMenuItem* HelpUserGuide() const;
    DesktopMenuItem* EditMenu() const;
    DesktopMenuItem* EditSelectAll() const;
    DesktopMenuItem* EditSeparator2() const;
    DesktopMenuItem* EditClear() const;
    DesktopMenuItem* EditPaste() const;
    DesktopMenuItem* EditCopy() const;
    DesktopMenuItem* EditCut() const;
    DesktopMenuItem* EditSeparator1() const;
    DesktopMenuItem* EditUndo() const;
    DesktopMenuItem* FileMenu() const;
    DesktopQuitMenuItem* FileQuit() const;

    // Help actions.
    bool _HelpAbout_Action();
    bool _HelpLicenseAgreement_Action();
    bool _HelpUserDocumentation_Action();

    // Writes the tags file.
    void SaveRudaFile(const FolderItem& file);

    // --- The window's own methods. Public so the tests can drive them directly. ---

    // Busy state, status line, clipboard (main_window/).
    void SetBusyState(bool busy, const QString& message);
    void CopyToClipboard(const QString& text);
    // Empties an area that still shows its placeholder (compared ignoring case).
    void ClearPlaceholder(DesktopTextArea* area, const QString& placeholder);

    // Tag lists, content types and the quick build (tagging/).
    static void AddUnique(TagList& list, const QString& value);
    static QString JoinValues(const TagList& values, const QString& separator);
    static QString CleanToken(const QString& text);
    static void AppendWordTokens(const QString& text, TagList& list);
    static void AppendPhrases(const QString& text, TagList& list);
    static QString CamelForHashtag(const QString& token);
    static TagList BuildTikTokHashtags(const TagList& tokens, const QString& typeKey);
    TagList BuildYouTubeRuda(const TagList& tokens, const QString& typeKey);
    void AddVideoType(const QString& displayText, const QString& key);
    void PopulateVideoTypes();
    void UpdateSelectedVideoType();
    QString SelectedVideoType() const;
    QString SelectedVideoTypeKey() const;
    void GenerateQuickRuda();

    // The AI workflow (ai/workflow/).
    bool SendAIRequest(const QString& feedback);
    bool RetryAIRequest(const QString& feedback);
    QString BuildAIPrompt(const QString& feedback);
    QString LoadGroqApiKey();
    bool ProcessAIContent(const QString& content);
    void ApplyAIResult(const QString& hook, const TagList& tiktok, const TagList& youtube);
    static QString ExtractAssistantContent(const Value& value);
    static QString ExtractJSONPayload(const QString& text);
    static QString BuildHookTagBlock(const QString& hook, const QString& tags);
    static bool ExtractTagBlock(const QString& text, QString& hook, QString& tags);
    static bool IsLikelyValidHook(const QString& hook);
    bool ValidateGeneratedTagFields(QString& reason);
    static bool ValidateTikTokBlock(const QString& block, QString& reason);
    static bool ValidateYouTubeBlock(const QString& block, QString& reason);

    // State fields.
    qint64 mAIRetryCount = 0;
    bool mAwaitingAI = false;
    QString mCachedGroqKey;
    bool mIsBusy = false;
    QString mSelectedVideoType;
    QString mVideoTypeKey;
};
