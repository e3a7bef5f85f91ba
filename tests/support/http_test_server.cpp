#include "http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Self-signed for 127.0.0.1 and localhost, valid 2000 to 2099; made with openssl for these
// tests only.
const char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBhjCCASygAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjA5OTEyMzEyMzU5NTlaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABDBt+j3sWsybWlFM
sS1nefI17HkB8h6lH/h+u1wogR3ilBYN8vLN+VjhH9d4ZiVfHK6z4rYIt6onO/xa
eNadjSajbTBrMAwGA1UdEwEB/wQCMAAwGgYDVR0RBBMwEYcEfwAAAYIJbG9jYWxo
b3N0MAsGA1UdDwQEAwIHgDATBgNVHSUEDDAKBggrBgEFBQcDATAdBgNVHQ4EFgQU
PY1DGXNJ4BTDjRSa4ZNka+c17uEwCgYIKoZIzj0EAwIDSAAwRQIgYXdX674hUAZh
qaabqMuaMPXI1+iTggahCepUIyTXRBwCIQCFJ8J2ydUB4QjVe+P4/X5cZe7EJZqM
AYCc5b17D1GwxQ==
-----END CERTIFICATE-----
)";

const char kPrivateKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgRyeGglzQrZcgDJg1
lxfzHTLGfBMisqYRnqTD4F2+j6GhRANCAAQwbfo97FrMm1pRTLEtZ3nyNex5AfIe
pR/4frtcKIEd4pQWDfLyzflY4R/XeGYlXxyus+K2CLeqJzv8WnjWnY0m
-----END PRIVATE KEY-----
)";

QByteArray ReasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

}  // namespace

QByteArray RecordedRequest::Header(const QByteArray& name) const {
    for (const auto& header : Headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) return header.second;
    return {};
}

bool RecordedRequest::HasHeader(const QByteArray& name) const {
    for (const auto& header : Headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// What the test's thread and the server's thread both use; every member is read and written
// under the lock.
struct HttpTestServer::Shared {
    mutable QMutex lock;
    QList<ScriptedReply> queue;
    QList<RecordedRequest> requests;
    int connections = 0;

    void CountConnection() {
        QMutexLocker locker(&lock);
        ++connections;
    }
};

// Owns the listening socket and every connection; all of its work runs on the server's thread.
class HttpTestServer::Worker : public QObject {
  public:
    Worker(Mode mode, std::shared_ptr<Shared> shared, HttpTestServer* owner)
        : mMode(mode), mShared(std::move(shared)), mOwner(owner) {}

    void Listen();
    void Stop() { mServer.reset(); }  // the accepted sockets are its children
    bool IsListening() const { return mServer && mServer->isListening(); }
    quint16 Port() const { return mServer ? mServer->serverPort() : 0; }

  private:
    struct Connection {
        QTcpSocket* socket = nullptr;
        QByteArray buffer;
        bool answered = false;
    };
    void Accept();
    void Read(Connection& connection);
    void Answer(QTcpSocket* socket, const ScriptedReply& reply);

    Mode mMode;
    std::shared_ptr<Shared> mShared;
    HttpTestServer* mOwner;
    std::unique_ptr<QTcpServer> mServer;
};

void HttpTestServer::Worker::Listen() {
    if (mMode == Mode::Tls) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(Certificate());
        config.setPrivateKey(QSslKey(QByteArray(kPrivateKey), QSsl::Ec));
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(config);
        connect(server.get(), &QSslServer::startedEncryptionHandshake, this,
                [this] { mShared->CountConnection(); });
        mServer = std::move(server);
    } else {
        mServer = std::make_unique<QTcpServer>();
        connect(mServer.get(), &QTcpServer::newConnection, this,
                [this] { mShared->CountConnection(); });
    }
    connect(mServer.get(), &QTcpServer::pendingConnectionAvailable, this, &Worker::Accept);
    mServer->listen(QHostAddress::LocalHost);
}

void HttpTestServer::Worker::Accept() {
    while (QTcpSocket* socket = mServer->nextPendingConnection()) {
        // Replies go out in one write; nothing is held back waiting for an acknowledgement.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { Read(*connection); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0) Read(*connection);
    }
}

void HttpTestServer::Worker::Read(Connection& connection) {
    connection.buffer += connection.socket->readAll();
    if (connection.answered) return;
    const qsizetype headerEnd = connection.buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;

    RecordedRequest request;
    const QList<QByteArray> lines = connection.buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.Method = requestLine.value(0);
    request.Path = requestLine.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r')) line.chop(1);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray name = line.left(colon).trimmed();
        // Only the space after the colon goes, so a value's trailing blanks can be checked.
        QByteArray value = line.mid(colon + 1);
        while (value.startsWith(' ') || value.startsWith('\t')) value.remove(0, 1);
        request.Headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.trimmed().toLongLong();
    }
    if (connection.buffer.size() < headerEnd + 4 + length) return;
    request.Body = connection.buffer.mid(headerEnd + 4, length);

    connection.answered = true;
    ScriptedReply reply;
    {
        QMutexLocker locker(&mShared->lock);
        mShared->requests.append(request);
        reply = mShared->queue.isEmpty() ? ScriptedReply{500, "no scripted reply", {}, false}
                                         : mShared->queue.takeFirst();
    }
    // Posted before the reply is written, so the test's thread sees the signal before the
    // client's reply event, which is posted to the same thread later.
    HttpTestServer* owner = mOwner;
    QMetaObject::invokeMethod(
        owner, [owner] { emit owner->RequestReceived(); }, Qt::QueuedConnection);
    if (!reply.NeverAnswer) Answer(connection.socket, reply);
}

void HttpTestServer::Worker::Answer(QTcpSocket* socket, const ScriptedReply& reply) {
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + ReasonPhrase(reply.Status) + "\r\n";
    bool hasType = false;
    for (const auto& header : reply.Headers) {
        out += header.first + ": " + header.second + "\r\n";
        hasType = hasType || header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (!hasType) out += "Content-Type: application/json\r\n";
    out += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.Body;
    socket->write(out);
    // Hand the bytes to the system now rather than on the next turn of the event loop.
    socket->flush();
    socket->disconnectFromHost();
}

HttpTestServer::HttpTestServer(Mode mode, QObject* parent)
    : QObject(parent),
      mMode(mode),
      mShared(std::make_shared<Shared>()),
      mThread(std::make_unique<QThread>()) {
    mThread->setObjectName(QStringLiteral("HttpTestServer"));
    mWorker = new Worker(mode, mShared, this);
    mWorker->moveToThread(mThread.get());
    mThread->start();
    QMetaObject::invokeMethod(
        mWorker,
        [this] {
            mWorker->Listen();
            mListening = mWorker->IsListening();
            mPort = mWorker->Port();
        },
        Qt::BlockingQueuedConnection);
}

HttpTestServer::~HttpTestServer() {
    // Connections still open (a reply never sent) are closed with the listening socket.
    QMetaObject::invokeMethod(
        mWorker, [this] { mWorker->Stop(); }, Qt::BlockingQueuedConnection);
    mThread->quit();
    mThread->wait();
    delete mWorker;
}

bool HttpTestServer::IsListening() const { return mListening; }

quint16 HttpTestServer::Port() const { return mPort; }

QString HttpTestServer::URL() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(mMode == Mode::Tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(Port());
}

void HttpTestServer::Enqueue(const ScriptedReply& reply) {
    QMutexLocker locker(&mShared->lock);
    mShared->queue.append(reply);
}

void HttpTestServer::Enqueue(int status, const QByteArray& body, const HttpHeaders& headers) {
    Enqueue(ScriptedReply{status, body, headers, false});
}

void HttpTestServer::EnqueueNeverAnswer() { Enqueue(ScriptedReply{0, {}, {}, true}); }

QList<RecordedRequest> HttpTestServer::Requests() const {
    QMutexLocker locker(&mShared->lock);
    return mShared->requests;
}

int HttpTestServer::RequestCount() const {
    QMutexLocker locker(&mShared->lock);
    return int(mShared->requests.size());
}

RecordedRequest HttpTestServer::LastRequest() const {
    QMutexLocker locker(&mShared->lock);
    return mShared->requests.isEmpty() ? RecordedRequest{} : mShared->requests.last();
}

int HttpTestServer::ConnectionCount() const {
    QMutexLocker locker(&mShared->lock);
    return mShared->connections;
}

QSslCertificate HttpTestServer::Certificate() {
    return QSslCertificate(QByteArray(kCertificate), QSsl::Pem);
}

quint16 HttpTestServer::UnusedPort() {
    // A socket bound but never listening: connecting to its port is refused, and while this
    // process holds it no other test process running alongside can take the port over.
    static const quint16 port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            qFatal("could not reserve a loopback port");
        }
        return ntohs(address.sin_port);
    }();
    return port;
}
