/*
 * Sends one HTTP request at a time through a network manager shared by every connection, and turns
 * the reply into a ContentReceived or Error event. Headers set with RequestHeader stay for later
 * sends, while content from SetRequestContent goes with the next Send only. Send drops any reply
 * still running, and Finished ignores replies that are no longer current, so only the latest
 * request raises an event. Both events run inside GuardedVoid, so an exception from a handler is
 * reported instead of escaping Finished.
 */
#include "platform/url_connection.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "platform/exceptions.h"
#include "platform/unhandled.h"

namespace {

bool IsLoopbackHost(const QString& host) {
    // Only the literal name and loopback addresses count; a host name that merely resolves to this
    // computer does not.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    // A name that is not an IP address gives a null QHostAddress, so it is not loopback.
    return !address.isNull() && address.isLoopback();
}

// What an error text may show of an address: no user name, password or query.
QString Shown(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString TimeoutText(int seconds) {
    // Singular only for exactly one second; 30 gives "within 30 seconds".
    return seconds == 1
               ? QStringLiteral("The server did not answer within 1 second.")
               : QStringLiteral("The server did not answer within %1 seconds.").arg(seconds);
}

}  // namespace

URLConnection::URLConnection(QObject* parent) : QObject(parent) {}

URLConnection::~URLConnection() { Disconnect(); }

QNetworkAccessManager& URLConnection::NetworkManager() {
    // QPointer turns null if the application object deletes the manager, so a later call builds a
    // new one.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        // Redirects are decided per request; this only sets the fallback.
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *manager;
}

void URLConnection::ClearRequestHeaders() { mHeaders.clear(); }

QString URLConnection::RequestHeader(const QString& name) const {
    // Names compare without case, as HTTP header names do, and the first match wins.
    for (const auto& header : mHeaders)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) return header.second;
    return {};
}

void URLConnection::RequestHeader(const QString& name, const QString& value) {
    for (auto& header : mHeaders) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    // A new name keeps the casing given here and goes last, so headers are sent in the order first
    // set.
    mHeaders.append({name, value});
}

void URLConnection::SetRequestContent(const QString& content, const QString& mimeType) {
    mContent = content.toUtf8();
    mContentType = mimeType;
    mHasContent = true;
}

bool URLConnection::IsBusy() const { return !mReply.isNull(); }

void URLConnection::Disconnect() {
    if (!mReply) return;
    QNetworkReply* reply = mReply;
    mReply = nullptr;
    // Disconnected before the abort, so the finished signal abort emits never reaches Finished.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void URLConnection::Send(const QString& method, const QString& url, int timeoutSeconds) {
    const QUrl address(url, QUrl::StrictMode);
    // A text with no scheme, such as "example.com/x", parses with an empty host and is refused.
    if (!address.isValid() || address.host().isEmpty())
        throw UnsupportedOperationException(
            QStringLiteral("\"%1\" is not a valid web address.").arg(Shown(address)));
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("https") &&
        !(scheme == QLatin1String("http") && IsLoopbackHost(address.host()))) {
        // The request may carry a key, so it never leaves this computer unencrypted.
        throw UnsupportedOperationException(
            QStringLiteral("Refused to send to %1: only https:// addresses are allowed "
                           "(plain http:// only to this computer).")
                .arg(Shown(address)));
    }

    QNetworkRequest request(address);
    for (const auto& header : mHeaders)
        request.setRawHeader(header.first.toUtf8(), header.second.toUtf8());
    // A Content-Type set through RequestHeader wins over the MIME type given to SetRequestContent.
    if (mHasContent && RequestHeader(QStringLiteral("Content-Type")).isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, mContentType);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         FollowRedirects ? QNetworkRequest::SameOriginRedirectPolicy
                                         : QNetworkRequest::ManualRedirectPolicy);
    // Seconds become milliseconds, 30 giving 30000; zero or less gives 0, which Qt takes as no
    // transfer timeout.
    request.setTransferTimeout(timeoutSeconds > 0 ? timeoutSeconds * 1000 : 0);

    // The content is copied out and cleared before sending, so a later Send without new content
    // sends none.
    const QByteArray content = mHasContent ? mContent : QByteArray();
    const bool hasContent = mHasContent;
    mContent.clear();
    mContentType.clear();
    mHasContent = false;

    // Dropped only after every check that can throw, so a refused address leaves the earlier
    // request running.
    Disconnect();
    QNetworkReply* reply =
        hasContent ? NetworkManager().sendCustomRequest(request, method.toUtf8(), content)
                   : NetworkManager().sendCustomRequest(request, method.toUtf8());
    mReply = reply;
    // The lambda holds reply, url and timeout by value, so Finished reports the address this
    // request was sent to, even after a newer Send.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, url, timeoutSeconds] { Finished(reply, url, timeoutSeconds); });
}

void URLConnection::Finished(QNetworkReply* reply, const QString& url, int timeoutSeconds) {
    // Deleted later in every case, a reply that is no longer current included.
    reply->deleteLater();
    if (reply != mReply) return;
    // The exchange is over before anyone hears of it, so a handler may send again at once.
    mReply = nullptr;

    // Qt flags 4xx and 5xx as errors too, so the status decides first; but a transfer that
    // broke off at the network level is no reply, even after the headers came.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // Errors below 200 are network-level failures; a 404 carries ContentNotFoundError, which lies
    // above 200, so it still goes to ContentReceived with its status.
    const bool transportFailed = error != QNetworkReply::NoError && error < 200;
    if (status.isValid() && !transportFailed) {
        const QString body = QString::fromUtf8(reply->readAll());
        GuardedVoid([&] { Event_ContentReceived(url, status.toLongLong(), body); });
        return;
    }
    // Nothing here aborts a reply it still listens to, so a cancelled one ran out of time.
    const QString message = error == QNetworkReply::OperationCanceledError
                                ? TimeoutText(timeoutSeconds)
                                : reply->errorString();
    GuardedVoid([&] { Event_Error(url, message); });
}

void URLConnection::Event_ContentReceived(const QString& url, qint64 status, const QString& body) {
    ContentReceived.Raise(*this, url, status, body);
}

// The message is either Qt's error text or the timeout text; no status reaches this event.
void URLConnection::Event_Error(const QString& url, const QString& message) {
    Error.Raise(*this, url, message);
}
