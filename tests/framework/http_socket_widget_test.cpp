#include <gtest/gtest.h>

#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

#include "framework/gui/HTTPSocket.h"
#include "framework/gui/Window.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrint.h"

namespace {

// Records what the socket reports.
class RecordingSocket : public framework::HTTPSocket {
public:
    using HTTPSocket::HTTPSocket;
    struct Page {
        int status;
        QByteArray body;
    };
    QList<Page> pages;
    QList<int> errors;
    int Events() const { return pages.size() + errors.size(); }

protected:
    void Event_PageReceived(const QString&, int status, const Headers&, const QByteArray& content) override {
        pages.append({status, content});
    }
    void Event_Error(int code) override { errors.append(code); }
};

// A self-signed certificate for 127.0.0.1, made for this test alone.
const char kTestCertificate[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBkDCCATagAwIBAgIUNwRCexeS/w6+FC4AA/f9K9jEf1UwCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMjIwNTEwOVoYDzIxMjYxMTE4\n"
    "MjA1MTA5WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAAR6lAv+sCtWzufdQyjnflT9GE+8At0wfyYN5zNotPfkBlqLKvLilL9K\n"
    "gPgILI2c0TbPNy6V9LpcWXUAJ6wnQlXRo2QwYjAdBgNVHQ4EFgQUInJRYN6ZL2oE\n"
    "jXTGxMgS8vOfhn4wHwYDVR0jBBgwFoAUInJRYN6ZL2oEjXTGxMgS8vOfhn4wDwYD\n"
    "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
    "IQDjRPp/tQEA1WI22JJepB7XNptOlz/pQVevU1Gn92hSyQIgNYDNt3D/TRrKStD1\n"
    "Vc3nzObuE97AHcxjXPojeAaILMA=\n"
    "-----END CERTIFICATE-----\n";
const char kTestKey[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgGEjpw7ZoHocgl2+U\n"
    "tyGcQW5jb2oG06fTEiX/HNRJyiahRANCAAR6lAv+sCtWzufdQyjnflT9GE+8At0w\n"
    "fyYN5zNotPfkBlqLKvLilL9KgPgILI2c0TbPNy6V9LpcWXUAJ6wnQlXR\n"
    "-----END PRIVATE KEY-----\n";

QSslConfiguration serverTls() {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(kTestCertificate)));
    tls.setPrivateKey(QSslKey(QByteArray(kTestKey), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

class HTTPSocketTest : public ::testing::Test {
protected:
    void SetUp() override { framework::HTTPSocket::SetDefaultTimeoutMsForTesting(1000); }
    void TearDown() override { framework::HTTPSocket::SetDefaultTimeoutMsForTesting(0); }
    LocalHttpServer server;
};

TEST_F(HTTPSocketTest, EveryAnswerWithAStatusIsAPageWithItsWholeBody) {
    struct Case {
        int status;
        QByteArray body;
    };
    const Case cases[] = {{200, "<?xml version=\"1.0\"?><a/>"}, {404, "gone"}, {500, "server broke"}, {204, ""},
                          {400, "bad request"}, {401, "who"}, {403, "no"}, {407, "proxy"}, {418, "teapot"}, {503, "busy"}};
    for (const Case& c : cases) {
        server.Respond("/f", c.status, c.body);
        RecordingSocket socket;
        socket.Get(server.Url("/f"));
        ASSERT_TRUE(RunUntil([&] { return socket.Events() > 0; })) << c.status;
        ASSERT_EQ(socket.pages.size(), 1) << c.status;
        EXPECT_TRUE(socket.errors.isEmpty()) << c.status;
        EXPECT_EQ(socket.pages[0].status, c.status);
        EXPECT_EQ(socket.pages[0].body, c.body);
    }
}

TEST_F(HTTPSocketTest, FailuresWithoutAStatusAreErrorsWithANonZeroCodeNever102) {
    QByteArray big(framework::HTTPSocket::MaxBodyBytes + 1, 'x');
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString url;
        int expected;  // 0: any non-zero code
    };
    const Case cases[] = {
        {"closed at once", [&] { server.CloseAtOnce("/f"); }, server.Url("/f"), 0},
        {"never answers", [&] { server.Hold("/f"); }, server.Url("/f"), framework::HTTPSocket::ErrorTimedOut},
        {"body over the cap, announced", [&] { server.Respond("/f", 200, big); }, server.Url("/f"),
         framework::HTTPSocket::ErrorBodyTooLarge},
        {"body over the cap, unannounced",
         [&] { server.Raw("/f", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big); }, server.Url("/f"),
         framework::HTTPSocket::ErrorBodyTooLarge},
        {"redirect to another scheme", [&] { server.Redirect("/f", "ftp://127.0.0.1/x"); }, server.Url("/f"),
         framework::HTTPSocket::ErrorUnsupportedAddress},
        {"six redirects", [&] {
             for (int i = 0; i < 6; ++i) server.Redirect(QStringLiteral("/r%1").arg(i), "/r" + QByteArray::number(i + 1));
             server.Respond("/r6", 200, "end");
         }, server.Url("/r0"), framework::HTTPSocket::ErrorTooManyRedirects},
        {"not http", [] {}, QStringLiteral("file:///etc/passwd"), framework::HTTPSocket::ErrorUnsupportedAddress},
        {"no host", [] {}, QStringLiteral("http:///x"), framework::HTTPSocket::ErrorUnsupportedAddress},
        {"TLS spoken to a plain server", [&] { server.CloseAtOnce("/f"); },
         server.Url("/f").replace("http:", "https:"), 0},
    };
    for (const Case& c : cases) {
        c.arrange();
        RecordingSocket socket;
        socket.Get(c.url);
        EXPECT_EQ(socket.Events(), 0) << c.name << ": reported before Get returned";
        ASSERT_TRUE(RunUntil([&] { return socket.Events() > 0; })) << c.name;
        RunFor(50);
        ASSERT_EQ(socket.errors.size(), 1) << c.name;
        EXPECT_TRUE(socket.pages.isEmpty()) << c.name;
        EXPECT_NE(socket.errors[0], 0) << c.name;
        EXPECT_NE(socket.errors[0], 102) << c.name;
        if (c.expected) {
            EXPECT_EQ(socket.errors[0], c.expected) << c.name;
        }
    }
}

TEST_F(HTTPSocketTest, FollowsUpToFiveRedirects) {
    for (int i = 0; i < 5; ++i) server.Redirect(QStringLiteral("/r%1").arg(i), "/r" + QByteArray::number(i + 1));
    server.Respond("/r5", 200, "end");
    RecordingSocket socket;
    socket.Get(server.Url("/r0"));
    ASSERT_TRUE(RunUntil([&] { return socket.Events() > 0; }));
    ASSERT_EQ(socket.pages.size(), 1);
    EXPECT_EQ(socket.pages[0].body, "end");
}

TEST_F(HTTPSocketTest, CertificatesAreVerifiedAndHttpsNeverFallsBackToHttp) {
    const QSslConfiguration tls = serverTls();
    LocalHttpServer secure(&tls);
    secure.Respond("/f", 200, "secret");
    secure.Redirect("/down", server.Url("/f").toLatin1());
    server.Respond("/f", 200, "plain");

    // Unknown issuer: refused.
    {
        RecordingSocket socket;
        socket.Get(secure.Url("/f"));
        ASSERT_TRUE(RunUntil([&] { return socket.Events() > 0; }));
        EXPECT_TRUE(socket.pages.isEmpty());
        EXPECT_EQ(socket.errors, QList<int>{6});  // the TLS handshake failed
    }

    // Trusted: the page arrives, but a redirect down to http does not.
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = saved;
    trusting.addCaCertificate(QSslCertificate(QByteArray(kTestCertificate)));
    QSslConfiguration::setDefaultConfiguration(trusting);
    RecordingSocket socket;
    socket.Get(secure.Url("/f"));
    RunUntil([&] { return socket.Events() > 0; });
    socket.Get(secure.Url("/down"));
    RunUntil([&] { return socket.Events() > 1; });
    QSslConfiguration::setDefaultConfiguration(saved);
    ASSERT_EQ(socket.pages.size(), 1);
    EXPECT_EQ(socket.pages[0].body, "secret");
    EXPECT_EQ(socket.errors, QList<int>{framework::HTTPSocket::ErrorRedirectRefused});
    EXPECT_EQ(server.Requests("/f"), 0);
}

TEST_F(HTTPSocketTest, ANewRequestOrCloseDropsTheOldOneSilently) {
    server.Hold("/slow");
    server.Respond("/fast", 200, "fast");
    RecordingSocket socket;
    socket.Get(server.Url("/slow"));
    ASSERT_TRUE(RunUntil([&] { return server.HeldCount() == 1; }));
    socket.Get(server.Url("/fast"));
    ASSERT_TRUE(RunUntil([&] { return socket.Events() > 0; }));
    server.Release("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nslow");
    RunFor(100);
    ASSERT_EQ(socket.pages.size(), 1);
    EXPECT_EQ(socket.pages[0].body, "fast");
    EXPECT_TRUE(socket.errors.isEmpty());

    socket.Get(server.Url("/slow"));
    ASSERT_TRUE(RunUntil([&] { return server.HeldCount() == 1; }));
    socket.Close();
    server.Release("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nslow");
    RunFor(1200);  // past the time-out too
    EXPECT_EQ(socket.Events(), 1);
}

TEST_F(HTTPSocketTest, ASocketOnAWindowFallsSilentWhenTheWindowCloses) {
    server.Hold("/slow");
    auto* window = new framework::Window(QStringLiteral("SocketHost"));
    window->Construct();
    QPointer<RecordingSocket> socket = new RecordingSocket(window);
    socket->Get(server.Url("/slow"));
    ASSERT_TRUE(RunUntil([&] { return server.HeldCount() == 1; }));

    RecordingSocket* raw = socket.data();
    window->Close();
    EXPECT_FALSE(raw->IsBusy());  // stopped at once, before the event loop turns
    EXPECT_EQ(raw->Events(), 0);
    raw->Get(server.Url("/slow"));  // a handler that runs late cannot start it again
    server.Release("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nlate");
    RunUntil([&] { return socket.isNull(); }, 1000);
    if (socket) {
        EXPECT_EQ(socket->Events(), 0);
    }
    EXPECT_EQ(server.Requests("/slow"), 1);
}

}  // namespace
