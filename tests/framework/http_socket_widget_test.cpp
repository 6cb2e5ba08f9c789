#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

#include "framework/gui/HTTPSocket.h"
#include "framework/gui/Window.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrint.h"

#include <zlib.h>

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

// text followed by `blanks` blanks, compressed as gzip (windowBits 31) or zlib (15).
QByteArray compressed(const QByteArray& text, qint64 blanks = 0, int windowBits = 31) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    QByteArray out;
    char buffer[1 << 16];
    auto pump = [&](const QByteArray& in, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = uInt(in.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    };
    pump(text, Z_NO_FLUSH);
    const QByteArray run(1 << 16, ' ');
    for (qint64 left = blanks; left > 0; left -= run.size()) pump(left < run.size() ? run.left(left) : run, Z_NO_FLUSH);
    pump(QByteArray(), Z_FINISH);
    deflateEnd(&z);
    return out;
}

const QByteArray kRelease = "<?xml version=\"1.0\"?><products><productData pVersion=\"9.0\"/></products>";
const QByteArray kGzip = "Content-Encoding: gzip\r\n";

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
    const QByteArray twoMembers = compressed("first ") + compressed("second");
    struct Case {
        int status;
        QByteArray sent, headers, body;
    };
    const Case cases[] = {
        {200, kRelease, "", kRelease}, {404, "gone", "", "gone"}, {500, "server broke", "", "server broke"},
        {204, "", "", ""}, {400, "bad request", "", "bad request"}, {401, "who", "", "who"}, {403, "no", "", "no"},
        {407, "proxy", "", "proxy"}, {418, "teapot", "", "teapot"}, {402, "pay", "", "pay"}, {503, "busy", "", "busy"},
        {200, QByteArray(1048576, 'x'), "", QByteArray(1048576, 'x')},  // 1 MiB, the most there may be
        {200, compressed(kRelease), kGzip, kRelease},
        {200, compressed(kRelease, 0, 15), "Content-Encoding: deflate\r\n", kRelease},
        {404, compressed("gone"), kGzip, "gone"},
        {200, twoMembers, kGzip, "first second"},
        {204, "", kGzip, ""},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.status) + " " + c.headers.trimmed().toStdString();
        server.Respond("/f", c.status, c.sent, c.headers);
        RecordingSocket socket;
        socket.Get(server.Url("/f"));
        ASSERT_TRUE(RunUntil([&] { return socket.Events() > 0; })) << name;
        ASSERT_EQ(socket.pages.size(), 1) << name;
        EXPECT_TRUE(socket.errors.isEmpty()) << name;
        EXPECT_EQ(socket.pages[0].status, c.status) << name;
        EXPECT_EQ(socket.pages[0].body, c.body) << name;
    }
}

TEST_F(HTTPSocketTest, FailuresAndBodiesNotWholeAreErrorsWithANonZeroCodeNever102) {
    const QByteArray big(1048577, 'x');  // 1 MiB and one byte
    const QByteArray gzipped = compressed(kRelease);
    QByteArray corrupt = gzipped;
    corrupt[12] = char(corrupt[12] ^ 0x55);
    corrupt[15] = char(corrupt[15] ^ 0x33);
    const QByteArray bomb = compressed(kRelease, 200ll << 20);  // 200 MiB of blanks, ~200 KB sent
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
        {"gzip bomb", [&] { server.Respond("/f", 200, bomb, kGzip); }, server.Url("/f"),
         framework::HTTPSocket::ErrorBodyTooLarge},
        {"corrupt gzip", [&] { server.Respond("/f", 200, corrupt, kGzip); }, server.Url("/f"),
         framework::HTTPSocket::ErrorBodyUndecodable},
        {"corrupt gzip under a 404", [&] { server.Respond("/f", 404, corrupt, kGzip); }, server.Url("/f"),
         framework::HTTPSocket::ErrorBodyUndecodable},
        {"gzip stream cut short", [&] { server.Respond("/f", 200, gzipped.left(gzipped.size() / 2), kGzip); },
         server.Url("/f"), framework::HTTPSocket::ErrorBodyUndecodable},
        {"gzip without its trailer", [&] { server.Respond("/f", 200, gzipped.chopped(8), kGzip); },
         server.Url("/f"), framework::HTTPSocket::ErrorBodyUndecodable},
        {"gzip body shorter than announced", [&] {
             server.Raw("/f", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                                  QByteArray::number(gzipped.size() + 50) + "\r\nConnection: close\r\n\r\n" + gzipped);
         }, server.Url("/f"), 0},
        {"plain body shorter than announced", [&] {
             server.Raw("/f", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nhalf of it");
         }, server.Url("/f"), 0},
        {"an encoding not asked for", [&] { server.Respond("/f", 200, gzipped, "Content-Encoding: br\r\n"); },
         server.Url("/f"), framework::HTTPSocket::ErrorBodyUndecodable},
        {"bytes after a zlib stream", [&] {
             server.Respond("/f", 200, compressed(kRelease, 0, 15) + "tail", "Content-Encoding: deflate\r\n");
         }, server.Url("/f"), framework::HTTPSocket::ErrorBodyUndecodable},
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

TEST_F(HTTPSocketTest, ABodyThatKeepsTricklingEndsInTheTimeOutAtTheTimeOut) {
    // 40 bytes, one every 100 ms: whole only after 4 s, long past the 1 s time-out.
    server.Trickle("/f", "HTTP/1.1 200 OK\r\nContent-Length: 40\r\nConnection: close\r\n\r\n",
                   QByteArray(40, 'x'), 100);
    RecordingSocket socket;
    QElapsedTimer clock;
    clock.start();
    socket.Get(server.Url("/f"));
    ASSERT_TRUE(RunUntil([&] { return socket.Events() > 0; }, 6000));
    const qint64 elapsed = clock.elapsed();
    EXPECT_TRUE(socket.pages.isEmpty());
    EXPECT_EQ(socket.errors, QList<int>{framework::HTTPSocket::ErrorTimedOut});
    EXPECT_GE(elapsed, 900);
    EXPECT_LT(elapsed, 3000);  // the arriving bytes did not push the deadline on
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
