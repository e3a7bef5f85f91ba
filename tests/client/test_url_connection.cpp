/*
 * Drives URLConnection against a local HttpTestServer to check what goes out on the wire and which
 * callback reports the result. Each test queues canned replies on the server, binds
 * ContentReceived and Error through Record, and calls Send. It then spins the event loop with
 * QTRY_COMPARE until a callback has run, because Send returns before the reply arrives. The server
 * keeps every request, so tests read back the method, path, headers and body afterwards. The last
 * tests cover addresses that Send refuses before anything is sent, and a Send made from inside a
 * callback.
 */
#include <QtTest>

#include "platform/exceptions.h"
#include "platform/url_connection.h"
#include "support/http_test_server.h"

namespace {

// Collects what the two callbacks report; status stays -1 until a reply arrives, and the two
// counters show which callback ran and how often.
struct Outcome {
    QString url;
    qint64 status = -1;
    QString body;
    QString error;
    int replies = 0;
    int errors = 0;
};

// Binds both callbacks to write into outcome by reference, so outcome must live as long as the
// connection can report; each test keeps both as locals in one scope.
void Record(URLConnection& connection, Outcome& outcome) {
    connection.ContentReceived.Bind(
        [&outcome](URLConnection&, const QString& url, qint64 status, const QString& body) {
            ++outcome.replies;
            outcome.url = url;
            outcome.status = status;
            outcome.body = body;
        });
    connection.Error.Bind([&outcome](URLConnection&, const QString& url, const QString& message) {
        ++outcome.errors;
        outcome.url = url;
        outcome.error = message;
    });
}

}  // namespace

class TestURLConnection : public QObject {
    Q_OBJECT

  private slots:
    void SendsHeadersContentAndMethod();
    void ContentGoesWithOneSendOnly();
    void RedirectIsDeliveredNotFollowed();
    void FollowsSameOriginRedirectWhenAsked();
    void RefusesUnsafeAddresses_data();
    void RefusesUnsafeAddresses();
    void AcceptsLoopbackOverPlainHTTP_data();
    void AcceptsLoopbackOverPlainHTTP();
    void SendsAgainFromInsideTheHandler();
};

void TestURLConnection::SendsHeadersContentAndMethod() {
    HttpTestServer server;
    server.Enqueue(404, "gone");
    URLConnection connection;
    Outcome outcome;
    Record(connection, outcome);
    connection.RequestHeader(QStringLiteral("X-Token"), QStringLiteral("first"));
    // Header names match regardless of case, so this replaces the X-Token value rather than adding
    // a second header.
    connection.RequestHeader(QStringLiteral("x-token"), QStringLiteral("second"));
    QCOMPARE(connection.RequestHeader(QStringLiteral("X-TOKEN")), QStringLiteral("second"));
    // The content is sent as UTF-8 bytes with the given Content-Type, as the Body check below
    // shows.
    connection.SetRequestContent(QString::fromUtf8("caf\u00e9"), QStringLiteral("text/plain"));
    const QString url = server.URL() + QStringLiteral("/a/b?q=1");
    connection.Send(QStringLiteral("PUT"), url, 5);
    // Send returns at once, and the connection stays busy until the reply is handled.
    QVERIFY(connection.IsBusy());
    QTRY_COMPARE(outcome.replies, 1);

    const RecordedRequest request = server.LastRequest();
    QCOMPARE(request.Method, QByteArray("PUT"));
    QCOMPARE(request.Path, QByteArray("/a/b?q=1"));
    QCOMPARE(request.Header("X-Token"), QByteArray("second"));
    int tokens = 0;
    // Counts headers by lower-cased name, so a duplicate under any casing would show as 2.
    for (const auto& header : request.Headers) tokens += header.first.toLower() == "x-token";
    QCOMPARE(tokens, 1);
    QCOMPARE(request.Header("Content-Type"), QByteArray("text/plain"));
    QCOMPARE(request.Body, QByteArray("caf\xc3\xa9"));
    // Qt treats 4xx as an error, but it is still the server's reply.
    QCOMPARE(outcome.status, 404);
    QCOMPARE(outcome.body, QStringLiteral("gone"));
    QCOMPARE(outcome.url, url);
    QCOMPARE(outcome.errors, 0);
    // Busy has been cleared by the time the callback is seen.
    QVERIFY(!connection.IsBusy());
}

void TestURLConnection::ContentGoesWithOneSendOnly() {
    HttpTestServer server;
    server.Enqueue(200, "one");
    server.Enqueue(200, "two");
    URLConnection connection;
    Outcome outcome;
    Record(connection, outcome);
    // The header is set once and is expected on both requests.
    connection.RequestHeader(QStringLiteral("Accept"), QStringLiteral("application/json"));
    connection.SetRequestContent(QStringLiteral("{}"), QStringLiteral("application/json"));
    connection.Send(QStringLiteral("POST"), server.URL() + QStringLiteral("/p"), 5);
    QTRY_COMPARE(outcome.replies, 1);
    // No content is set for this send.
    connection.Send(QStringLiteral("GET"), server.URL() + QStringLiteral("/g"), 5);
    QTRY_COMPARE(outcome.replies, 2);

    QCOMPARE(server.Requests().at(0).Body, QByteArray("{}"));
    const RecordedRequest second = server.Requests().at(1);
    QCOMPARE(second.Method, QByteArray("GET"));
    // The earlier content is not sent again, so the GET has an empty body and Content-Length 0,
    // while the Accept header persists.
    QVERIFY(second.Body.isEmpty());
    QCOMPARE(second.Header("Content-Length").toInt(), 0);
    QCOMPARE(second.Header("Accept"), QByteArray("application/json"));
    // outcome holds the latest reply.
    QCOMPARE(outcome.body, QStringLiteral("two"));
}

void TestURLConnection::RedirectIsDeliveredNotFollowed() {
    HttpTestServer server;
    server.Enqueue(302, "moved", {{"Location", "/elsewhere"}});
    // Queued only to detect a follow: if the redirect were followed, this reply would be fetched
    // and RequestCount would be 2.
    server.Enqueue(200, "should not be fetched");
    URLConnection connection;
    // Redirects are not followed unless FollowRedirects is set.
    QVERIFY(!connection.FollowRedirects);
    Outcome outcome;
    Record(connection, outcome);
    connection.Send(QStringLiteral("GET"), server.URL() + QStringLiteral("/start"), 5);
    QTRY_COMPARE(outcome.replies, 1);
    QCOMPARE(outcome.status, 302);
    QCOMPARE(outcome.body, QStringLiteral("moved"));
    // Gives any follow-up request time to reach the server before the count is taken.
    QTest::qWait(100);
    QCOMPARE(server.RequestCount(), 1);
}

void TestURLConnection::FollowsSameOriginRedirectWhenAsked() {
    HttpTestServer server;
    HttpTestServer other;
    // Replies are served in queue order: the first send gets the 302 to /next and then the 200,
    // and the later send gets the third reply, which points at the other server.
    server.Enqueue(302, "", {{"Location", "/next"}});
    server.Enqueue(200, "arrived");
    server.Enqueue(302, "", {{"Location", (other.URL() + QStringLiteral("/x")).toUtf8()}});
    other.Enqueue(200, "must not be reached");
    URLConnection connection;
    connection.FollowRedirects = true;
    // This Authorization value is what must not reach the other origin.
    connection.RequestHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer secret"));
    Outcome outcome;
    Record(connection, outcome);
    connection.Send(QStringLiteral("GET"), server.URL() + QStringLiteral("/start"), 5);
    QTRY_COMPARE(outcome.replies + outcome.errors, 1);
    QCOMPARE(outcome.status, 200);
    QCOMPARE(outcome.body, QStringLiteral("arrived"));
    // The redirect was followed on the same server to /next.
    QCOMPARE(server.Requests().at(1).Path, QByteArray("/next"));

    // A redirect to another origin is not followed, so the key stays with the first host.
    connection.Send(QStringLiteral("GET"), server.URL() + QStringLiteral("/away"), 5);
    // Either callback may report the cross-origin redirect, so only the other server's silence is
    // checked.
    QTRY_COMPARE(outcome.replies + outcome.errors, 2);
    QTest::qWait(100);
    QCOMPARE(other.RequestCount(), 0);
}

void TestURLConnection::RefusesUnsafeAddresses_data() {
    QTest::addColumn<QString>("url");
    // Plain http is refused for any host other than loopback, even with a port or a private
    // address.
    QTest::newRow("plain http to another host") << "http://api.example.com/openai/v1/models";
    QTest::newRow("plain http to a private address") << "http://192.168.1.10:8080/x";
    // The host must be localhost exactly, not merely begin with it.
    QTest::newRow("host that merely starts like localhost") << "http://localhost.example.com/x";
    QTest::newRow("other scheme") << "ftp://127.0.0.1/x";
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("no host") << "https:///path";
    QTest::newRow("not an address") << "just words";
    QTest::newRow("empty") << "";
}

void TestURLConnection::RefusesUnsafeAddresses() {
    QFETCH(QString, url);
    HttpTestServer server;
    URLConnection connection;
    Outcome outcome;
    Record(connection, outcome);
    connection.RequestHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer sk-secret"));
    try {
        // Send throws at once, before any request is made.
        connection.Send(QStringLiteral("POST"), url, 5);
        QFAIL("the send was not refused");
    } catch (const UnsupportedOperationException& e) {
        QVERIFY(!e.Message.isEmpty());
        // The message must not echo the Authorization value set above.
        QVERIFY2(!e.Message.contains(QLatin1String("sk-secret")), qPrintable(e.Message));
    }
    // After a short wait no callback has run either, so a refused send reports only through the
    // exception.
    QVERIFY(!connection.IsBusy());
    QTest::qWait(50);
    QCOMPARE(outcome.replies + outcome.errors, 0);
}

void TestURLConnection::AcceptsLoopbackOverPlainHTTP_data() {
    QTest::addColumn<QString>("host");
    QTest::newRow("127.0.0.1") << "127.0.0.1";
    QTest::newRow("localhost") << "localhost";
}

void TestURLConnection::AcceptsLoopbackOverPlainHTTP() {
    QFETCH(QString, host);
    HttpTestServer server;
    server.Enqueue(200, "ok");
    URLConnection connection;
    Outcome outcome;
    Record(connection, outcome);
    connection.Send(QStringLiteral("GET"),
                    QStringLiteral("http://%1:%2/x").arg(host).arg(server.Port()), 5);
    QTRY_COMPARE(outcome.replies + outcome.errors, 1);
    // localhost may resolve to ::1 first, where the server does not listen; it must not be
    // refused before sending, which is what this checks.
    if (host == QLatin1String("127.0.0.1")) QCOMPARE(outcome.body, QStringLiteral("ok"));
}

void TestURLConnection::SendsAgainFromInsideTheHandler() {
    HttpTestServer server;
    server.Enqueue(500, "busy");
    server.Enqueue(200, "done");
    URLConnection connection;
    QStringList bodies;
    connection.ContentReceived.Bind(
        [&](URLConnection& sender, const QString&, qint64 status, const QString& body) {
            bodies << body;
            // Any non-200 reply triggers a second Send on the same connection from within
            // ContentReceived; the 500 comes first, so exactly one resend happens.
            if (status != 200)
                sender.Send(QStringLiteral("GET"), server.URL() + QStringLiteral("/again"), 5);
        });
    connection.Send(QStringLiteral("GET"), server.URL() + QStringLiteral("/first"), 5);
    // Both bodies arrive in order, showing that the resend made inside the callback went out and
    // was reported.
    QTRY_COMPARE(bodies.size(), 2);
    QCOMPARE(bodies, (QStringList{"busy", "done"}));
    QCOMPARE(server.Requests().at(1).Path, QByteArray("/again"));
}

// Runs the test functions with a non-GUI application object.
QTEST_GUILESS_MAIN(TestURLConnection)
#include "test_url_connection.moc"
