// A scripted HTTP server on 127.0.0.1 for tests: queued replies go out in order, and every
// request that arrives is recorded. The TLS variant serves a self-signed certificate that no
// client trusts, to check that untrusted peers are refused.
//
// The sockets are served on a thread of their own, so a reply goes out at once even while the
// test's thread sleeps between polls (QTest::qWait, qWaitFor and QTRY_* sleep in steps of up to
// 10 ms without running the event loop). RequestReceived is still emitted on the thread that
// made the server, before the client can see the reply.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <memory>

class QThread;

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

    QList<RecordedRequest> Requests() const;
    int RequestCount() const;
    RecordedRequest LastRequest() const;
    // Connections accepted, also those whose TLS handshake then failed.
    int ConnectionCount() const;

    // The certificate the TLS variant serves, for a test that checks the server itself.
    static QSslCertificate Certificate();

    // A port on 127.0.0.1 where nothing listens; held for the whole run, so it stays refused.
    static quint16 UnusedPort();

  signals:
    void RequestReceived();

  private:
    struct Shared;
    class Worker;

    Mode mMode;
    std::shared_ptr<Shared> mShared;  // the script and the record, also used by the worker
    std::unique_ptr<QThread> mThread;
    Worker* mWorker = nullptr;  // lives on mThread
    bool mListening = false;
    quint16 mPort = 0;
};
