// Desktop services for tests: records what the program asks of the desktop instead of showing
// modal windows, and answers the save dialog with a chosen path.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/desktop_services.h"

class RecordingServices : public DesktopServices {
  public:
    RecordingServices() { DesktopServices::Install(this); }
    ~RecordingServices() override { DesktopServices::Install(nullptr); }

    void ShowMessage(const QString& text) override { Messages << text; }
    QString ChooseSaveFile(const QString& title, const QString& fileTypeName,
                           const QString& suggestedName) override {
        DialogTitle = title;
        DialogFilter = fileTypeName;
        DialogSuggestedName = suggestedName;
        ++DialogCount;
        return SavePath;
    }
    bool OpenURL(const QString& url) override {
        OpenedURLs << url;
        return true;
    }
    void SetClipboardText(const QString& text) override { Clipboard = text; }
    QString ClipboardText() override { return Clipboard; }
    QDateTime Now() override { return Clock; }
    void Quit(int status) override { QuitStatuses << status; }

    QStringList Messages;
    QString SavePath;  // what the save dialog answers; empty means cancelled
    QString DialogTitle, DialogFilter, DialogSuggestedName;
    int DialogCount = 0;
    QStringList OpenedURLs;
    QString Clipboard;
    QDateTime Clock = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    QList<int> QuitStatuses;
};
