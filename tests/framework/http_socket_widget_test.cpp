#include <gtest/gtest.h>

#include <QPointer>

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

class HTTPSocketTest : public ::testing::Test {
protected:
    void SetUp() override { framework::HTTPSocket::SetDefaultTimeoutMsForTesting(400); }
    void TearDown() override { framework::HTTPSocket::SetDefaultTimeoutMsForTesting(0); }
    LocalHttpServer server;
};

TEST_F(HTTPSocketTest, EveryAnswerWithAStatusIsAPageWithItsWholeBody) {
    struct Case {
        int status;
        QByteArray body;
    };
    const Case cases[] = {{200, "<?xml version=\"1.0\"?><a/>"}, {404, "gone"}, {500, "server broke"}, {204, ""}};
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
    RunFor(600);  // past the time-out too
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
