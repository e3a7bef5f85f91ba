// A scripted HTTP server on 127.0.0.1 for tests: queued replies go out in order, and every
// request that arrives is recorded. The TLS variant serves a self-signed certificate that no
// client trusts, to check that untrusted peers are refused.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QTcpServer>
#include <memory>

class QTcpSocket;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct ScriptedReply {
    int Status = 200;
    QByteArray Body;
    HttpHeaders Headers;       // sent besides Content-Length and Connection
    bool NeverAnswer = false;  // keep the connection open and send nothing
};

struct RecordedRequest {
    QByteArray Method;
    QByteArray Path;  // with the query, as sent
    HttpHeaders Headers;
    QByteArray Body;

    // The value of a header (name compared ignoring case); empty when absent.
    QByteArray Header(const QByteArray& name) const;
    bool HasHeader(const QByteArray& name) const;
};

class HttpTestServer : public QObject {
    Q_OBJECT

  public:
    enum class Mode { Plain, Tls };

    // Starts listening on a free port of 127.0.0.1 at once.
    explicit HttpTestServer(Mode mode = Mode::Plain, QObject* parent = nullptr);
    ~HttpTestServer() override;

    bool IsListening() const;
    quint16 Port() const;
    // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>", without a trailing slash.
    QString URL() const;

    // Replies go out in the order they were queued; a request with none queued gets 500.
    void Enqueue(const ScriptedReply& reply);
    void Enqueue(int status, const QByteArray& body, const HttpHeaders& headers = {});
    void EnqueueNeverAnswer();

    QList<RecordedRequest> Requests() const { return mRequests; }
    int RequestCount() const { return int(mRequests.size()); }
    RecordedRequest LastRequest() const;
    // Connections accepted, also those whose TLS handshake then failed.
    int ConnectionCount() const { return mConnections; }

    // The certificate the TLS variant serves, for a test that checks the server itself.
    static QSslCertificate Certificate();

    // A port on 127.0.0.1 where nothing listens (taken free, then released).
    static quint16 UnusedPort();

  signals:
    void RequestReceived();

  private:
    struct Connection;
    void Accept();
    void Read(Connection& connection);
    void Answer(QTcpSocket* socket, const ScriptedReply& reply);

    Mode mMode;
    std::unique_ptr<QTcpServer> mServer;
    QList<ScriptedReply> mQueue;
    QList<RecordedRequest> mRequests;
    int mConnections = 0;
};
