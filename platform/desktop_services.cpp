/*
 * Routes the message box, save dialog, browser, clipboard, clock and quit through one replaceable
 * object. Every free shorthand and DesktopClipboard goes through Current, so each one follows
 * whatever Install last put in place. The pointer starts at a file-scope real instance, and
 * Install sends nullptr back to it, so Current never returns a null reference.
 */
#include "platform/desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#include "platform/file_type.h"

namespace {
// The default services. This object lives for the whole program, so the pointer below can always
// fall back to it.
DesktopServices gRealServices;
DesktopServices* gServices = &gRealServices;
}  // namespace

void DesktopServices::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    // Outside text (error messages, titles) reaches message boxes: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString DesktopServices::ChooseSaveFile(const QString& title, const QString& fileTypeName,
                                        const QString& suggestedName) {
    // There is no parent window, so the dialog is not tied to any open window. An empty result
    // means the user cancelled.
    return QFileDialog::getSaveFileName(nullptr, title, suggestedName,
                                        FileTypeRegistry::DialogFilter(fileTypeName));
}

bool DesktopServices::OpenURL(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

void DesktopServices::SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString DesktopServices::ClipboardText() { return QGuiApplication::clipboard()->text(); }

QDateTime DesktopServices::Now() { return QDateTime::currentDateTime(); }

void DesktopServices::Quit(int status) { QCoreApplication::exit(status); }

DesktopServices& DesktopServices::Current() { return *gServices; }

void DesktopServices::Install(DesktopServices* services) {
    gServices = services ? services : &gRealServices;
}

void MessageBox(const QString& text) { DesktopServices::Current().ShowMessage(text); }

bool ShowURL(const QString& url) { return DesktopServices::Current().OpenURL(url); }

QString SQLDateTimeNow() {
    // HH is the 24-hour clock, so three in the afternoon reads 15. Every field is zero-padded, so
    // the text always has the same length.
    return DesktopServices::Current().Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
