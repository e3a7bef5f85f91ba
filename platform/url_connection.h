// An asynchronous HTTP(S) request whose outcome comes back on the event loop as an event.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include "platform/event.h"

class QNetworkAccessManager;
class QNetworkReply;

class URLConnection : public QObject {
    Q_OBJECT

  public:
    explicit URLConnection(QObject* parent = nullptr);
    ~URLConnection() override;

    // Redirects are delivered as replies unless this is set; even then only same-origin
    // redirects are followed, so a request header never travels to another host.
    bool FollowRedirects = false;
    // Kept for the window's designer values. Certificates are validated whatever it says:
    // the connection carries a bearer key.
    bool AllowCertificateValidation = true;

    // Request headers persist across sends; setting a header again replaces its value.
    void ClearRequestHeaders();
    QString RequestHeader(const QString& name) const;
    void RequestHeader(const QString& name, const QString& value);
    // The content and its MIME type go with the next send only.
    void SetRequestContent(const QString& content, const QString& mimeType);

    // Starts the request and returns at once. Only https addresses, or plain http to this
    // computer, are accepted; any other address raises UnsupportedOperationException and
    // nothing is sent. A send while a request is out abandons that request without events.
    // A time-out of zero or less means none.
    void Send(const QString& method, const QString& url, int timeoutSeconds);
    // Abandons the request in flight, if any; no event follows for it.
    void Disconnect();
    bool IsBusy() const;

    // The server answered: the URL that was sent, the HTTP status and the body.
    Event<void(URLConnection&, const QString& url, qint64 status, const QString& body)>
        ContentReceived;
    // The request ended without an HTTP reply (refused, unknown host, time-out, rejected
    // certificate): the URL and a readable reason.
    Event<void(URLConnection&, const QString& url, const QString& message)> Error;

    // The program's one network manager.
    static QNetworkAccessManager& NetworkManager();

  protected:
    // A subclass that handles an outcome itself overrides these; by default they raise the
    // events above.
    virtual void Event_ContentReceived(const QString& url, qint64 status, const QString& body);
    virtual void Event_Error(const QString& url, const QString& message);

  private:
    void Finished(QNetworkReply* reply, const QString& url, int timeoutSeconds);

    QList<QPair<QString, QString>> mHeaders;
    QByteArray mContent;
    QString mContentType;
    bool mHasContent = false;
    QPointer<QNetworkReply> mReply;
};
