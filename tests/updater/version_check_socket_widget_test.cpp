/*
 * Runs VersionCheckSocket against a LocalHttpServer and records, for each check, the codes of the
 * Finished signal, ErrorMessage, the UClass record, NewVersionAvailable and any message box text.
 * The codes seen are: 0 no newer release, 1 missing input, 2 socket trouble, 3 unusable file, 4 no
 * release element, 5 newer release. The fixture shortens the HTTP time-out so that a silent server
 * ends within the test. The last test checks that WindowOwnedVersionCheckSocket follows its window
 * without keeping a dangling pointer.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "framework/gui/MessageBox.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrint.h"
#include "updater/gui/VersionCheckSocket.h"
#include "updater/gui/WindowOwnedVersionCheckSocket.h"

namespace {

// Wraps the given attributes in a declared products document with exactly one productData element.
QByteArray releaseFile(const QByteArray& attributes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<products><productData " + attributes + "/></products>";
}

const QByteArray kNewer = releaseFile("pVersion=\"1.8.1\" pReleaseDateString=\"2021-03-15 10:00:00\"");

class VersionCheckSocketTest : public ::testing::Test {
protected:
    // One second, so the "never answers" case ends quickly. TearDown sets it back to 0 so the
    // shorter time-out does not leak into other tests.
    void SetUp() override { framework::HTTPSocket::SetDefaultTimeoutMsForTesting(1000); }
    void TearDown() override { framework::HTTPSocket::SetDefaultTimeoutMsForTesting(0); }

    // Runs one check of /release.plist and waits for its outcome.
    QList<int> Check(VersionCheckSocket& socket, const QString& running = QStringLiteral("1.8.0")) {
        // The spy is made before CheckVersion, because missing input emits Finished before
        // CheckVersion returns.
        QSignalSpy finished(&socket, &VersionCheckSocket::Finished);
        socket.CheckVersion(server.Url("/release.plist"), running);
        RunUntil([&] { return finished.size() > 0; });
        RunFor(20);  // a second Finished would show here
        QList<int> codes;
        // The first argument of each Finished is the result code.
        for (const QList<QVariant>& args : finished) codes.append(args.at(0).toInt());
        return codes;
    }

    LocalHttpServer server;
    framework::MessageBoxRecorder boxes;
};

TEST_F(VersionCheckSocketTest, EachAnswerEndsInOneResult) {
    // MaxBodyBytes + 10 bytes, so the socket refuses the body and reports "Socket error 299".
    const QByteArray big(framework::HTTPSocket::MaxBodyBytes + 10, ' ');
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int code;
        QString message;
        const char* version;  // of the release record; nullptr: no record
        bool box;
    };
    // With a status other than 200 the body still decides: 500 with a release file gives 5, and
    // 500 with plain text gives 3. A 404 gives 3 with its own message whatever the body holds. A
    // refused date does not stop a newer release from being reported.
    const Case cases[] = {
        {"newer release", [&] { server.Respond("/release.plist", 200, kNewer); }, 5, "New version found", "1.8.1", false},
        {"same release", [&] { server.Respond("/release.plist", 200, releaseFile("pVersion=\"1.8.0\"")); }, 0,
         "No new version", "1.8.0", false},
        {"no published version", [&] { server.Respond("/release.plist", 200, releaseFile("pCreator=\"x\"")); }, 0,
         "No new version", "", false},
        {"404 whatever the body", [&] { server.Respond("/release.plist", 404, kNewer); }, 3,
         "404 error returned from server", nullptr, false},
        {"500 with a text body", [&] { server.Respond("/release.plist", 500, "Internal error"); }, 3,
         "File was not valid XML", nullptr, false},
        {"500 with a release file", [&] { server.Respond("/release.plist", 500, kNewer); }, 5, "New version found",
         "1.8.1", false},
        {"no XML declaration", [&] { server.Respond("/release.plist", 200, "<productData pVersion=\"9\"/>"); }, 3,
         "File was not valid XML", nullptr, false},
        {"no release element", [&] { server.Respond("/release.plist", 200, "<?xml version=\"1.0\"?><products/>"); },
         4, "productVersion tag was not found", nullptr, false},
        {"release element only in a comment",
         [&] { server.Respond("/release.plist", 200, "<?xml version=\"1.0\"?><r><!--<productData pVersion=\"9\"/>--></r>"); },
         4, "productVersion tag was not found", nullptr, false},
        {"malformed", [&] { server.Respond("/release.plist", 200, "<?xml version=\"1.0\"?><productData pVersion=\"9\">"); },
         3, "File was not valid XML", nullptr, true},
        {"unreadable date", [&] { server.Respond("/release.plist", 200, releaseFile("pVersion=\"2.0\" pReleaseDateString=\"soon\"")); },
         5, "New version found", "2.0", false},
        {"redirect", [&] {
             // The socket follows the redirect and reads the release from the target path.
             server.Redirect("/release.plist", "/moved.plist");
             server.Respond("/moved.plist", 200, kNewer);
         }, 5, "New version found", "1.8.1", false},
        {"closed at once", [&] { server.CloseAtOnce("/release.plist"); }, 2, "", nullptr, false},
        {"never answers", [&] { server.Hold("/release.plist"); }, 2, "Socket error 4", nullptr, false},
        {"body over the cap", [&] { server.Respond("/release.plist", 200, big); }, 2, "Socket error 299", nullptr, false},
    };
    for (const Case& c : cases) {
        c.arrange();
        // The box recorder is cleared for every case, since only the malformed case may show a
        // box.
        boxes.texts.clear();
        // A fresh socket per case, so a UClass from an earlier case cannot carry over.
        VersionCheckSocket socket;
        EXPECT_EQ(Check(socket), QList<int>{c.code}) << c.name;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(socket.ErrorMessage(), c.message) << c.name;
        } else {
            // Cases with no fixed message only fix the "Socket error " prefix and leave the number
            // open.
            EXPECT_TRUE(socket.ErrorMessage().startsWith("Socket error ")) << c.name;
        }
        EXPECT_EQ(socket.UClass != nullptr, c.version != nullptr) << c.name;
        if (socket.UClass) {
            EXPECT_EQ(socket.UClass->pVersion, QString::fromUtf8(c.version)) << c.name;
        }
        EXPECT_EQ(socket.NewVersionAvailable, c.code == 5) << c.name;
        // Only the malformed case opens a box, and its text is "XML error: " followed by a
        // non-empty detail.
        EXPECT_EQ(boxes.texts.size(), c.box ? 1 : 0) << c.name;
        if (c.box) {
            EXPECT_TRUE(boxes.texts.value(0).startsWith("XML error: ")) << c.name;
            EXPECT_GT(boxes.texts.value(0).size(), QString("XML error: ").size()) << c.name;
        }
        EXPECT_FALSE(socket.IsBusy()) << c.name;
    }
}

// An empty URL is reported before an empty version, so both empty give "URL was not given". Code 1
// is emitted inside CheckVersion itself, and 50 ms later the server has still seen no request.
TEST_F(VersionCheckSocketTest, MissingInputsEndTheCheckBeforeItReturnsWithoutARequest) {
    struct Case {
        QString url, running, message;
    };
    const Case cases[] = {{"", "1.8.0", "URL was not given"},
                          {"", "", "URL was not given"},
                          {server.Url("/release.plist"), "", "Current version was not given"}};
    server.Respond("/release.plist", 200, kNewer);
    for (const Case& c : cases) {
        VersionCheckSocket socket;
        QSignalSpy finished(&socket, &VersionCheckSocket::Finished);
        socket.CheckVersion(c.url, c.running);
        ASSERT_EQ(finished.size(), 1) << c.message.toStdString();
        EXPECT_EQ(finished[0][0].toInt(), 1);
        EXPECT_EQ(socket.ErrorMessage(), c.message);
    }
    RunFor(50);
    EXPECT_EQ(server.Requests("/release.plist"), 0);
}

// "1.8.0B1" is lower-cased to "1.8.0b1". Against the published "1.8.0a", "b" sorts after "a", so
// nothing is newer and the code is 0.
TEST_F(VersionCheckSocketTest, TheRunningVersionIsComparedInLowerCase) {
    server.Respond("/release.plist", 200, releaseFile("pVersion=\"1.8.0a\""));
    VersionCheckSocket socket;
    EXPECT_EQ(Check(socket, "1.8.0B1"), QList<int>{0});  // as written, "a" would sort after "B"
}

// The three bodies end in codes 3, 4 and 3. None of them replaces the shared_ptr from the first
// check or clears NewVersionAvailable.
TEST_F(VersionCheckSocketTest, AFailureLeavesTheEarlierReleaseAsItWas) {
    server.Respond("/release.plist", 200, kNewer);
    VersionCheckSocket socket;
    ASSERT_EQ(Check(socket), QList<int>{5});
    const std::shared_ptr<UpdateClass> release = socket.UClass;
    for (const QByteArray& body : {QByteArray("no xml"), QByteArray("<?xml version=\"1.0\"?><r><!--<productData--></r>"),
                                   QByteArray("<?xml version=\"1.0\"?><productData>")}) {
        server.Respond("/release.plist", 200, body);
        EXPECT_EQ(Check(socket).size(), 1);
        EXPECT_EQ(socket.UClass, release) << body.toStdString();
        EXPECT_TRUE(socket.NewVersionAvailable);
    }
}

// Event_Error is called directly. Error 102 emits nothing, while any other number, here 103,
// finishes with code 2 and "Socket error <n>".
TEST_F(VersionCheckSocketTest, SocketError102IsIgnoredOthersAreResult2) {
    VersionCheckSocket socket;
    QSignalSpy finished(&socket, &VersionCheckSocket::Finished);
    socket.Event_Error(102);
    EXPECT_EQ(finished.size(), 0);
    socket.Event_Error(103);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].toInt(), 2);
    EXPECT_EQ(socket.ErrorMessage(), "Socket error 103");
}

// The malformed answer opens a box. The box sink restarts the check with a newer file while the
// first answer is still being handled. Exactly one Finished, with code 5, arrives, so the first
// answer's own result is dropped.
TEST_F(VersionCheckSocketTest, ANewCheckWhileTheXmlBoxIsOpenDropsTheStaleAnswer) {
    server.Respond("/release.plist", 200, "<?xml version=\"1.0\"?><productData pVersion=\"9\">");
    VersionCheckSocket socket;
    QSignalSpy finished(&socket, &VersionCheckSocket::Finished);
    // While the box waits for the user, the check is started again.
    framework::SetMessageBoxSink([&](const QString&) {
        server.Respond("/release.plist", 200, kNewer);
        socket.CheckVersion(server.Url("/release.plist"), "1.8.0");
    });
    socket.CheckVersion(server.Url("/release.plist"), "1.8.0");
    RunUntil([&] { return finished.size() > 0; });
    RunFor(50);
    // The sink is cleared before the ASSERT so that an early return cannot leave it set for later
    // tests.
    framework::SetMessageBoxSink({});
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].toInt(), 5);
}

// Window() follows the last window given to _SetWindow, including nullptr. _SetIndex and _Index
// only store and return a number.
TEST(WindowOwnedVersionCheckSocket, KeepsOnlyAWeakLinkToItsWindow) {
    framework::Window owner(QStringLiteral("SocketOwner"));
    WindowOwnedVersionCheckSocket socket(&owner);
    EXPECT_EQ(socket.Window(), &owner);
    socket._SetWindow(nullptr);
    EXPECT_EQ(socket.Window(), nullptr);
    {
        framework::Window other(QStringLiteral("OtherOwner"));
        socket._SetWindow(&other);
        EXPECT_EQ(socket.Window(), &other);
    }
    EXPECT_EQ(socket.Window(), nullptr);  // gone, not dangling
    socket._SetIndex(7);
    EXPECT_EQ(socket._Index(), 7);
}

}  // namespace
