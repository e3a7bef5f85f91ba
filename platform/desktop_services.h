// The desktop services the program uses (message box, save dialog, browser, clipboard, clock,
// quit), behind one seam that tests replace so nothing modal ever blocks a test.
#pragma once

#include <QDateTime>
#include <QString>

class DesktopServices {
  public:
    virtual ~DesktopServices() = default;

    // A modal message box showing the text as plain text.
    virtual void ShowMessage(const QString& text);
    // A modal save-file dialog; returns the chosen path, or an empty text when cancelled.
    // The filter is a registered file type's name ("text/txt").
    virtual QString ChooseSaveFile(const QString& title, const QString& fileTypeName,
                                   const QString& suggestedName);
    // Opens the address in the default browser.
    virtual bool OpenURL(const QString& url);
    virtual void SetClipboardText(const QString& text);
    virtual QString ClipboardText();
    virtual QDateTime Now();
    // Ends the event loop with the exit status.
    virtual void Quit(int status);

    // The services in use: the real ones unless a test installed its own.
    static DesktopServices& Current();
    // Installs replacement services (nullptr restores the real ones); the caller keeps ownership.
    static void Install(DesktopServices* services);
};

// Shorthands the program's code calls.
void MessageBox(const QString& text);
bool ShowURL(const QString& url);

// A clipboard object: made per copy and released at once.
class DesktopClipboard {
  public:
    QString Text() const { return DesktopServices::Current().ClipboardText(); }
    void SetText(const QString& text) { DesktopServices::Current().SetClipboardText(text); }
};

// The local date and time in SQL form, "YYYY-MM-DD HH:MM:SS".
QString SQLDateTimeNow();
