/*
 * Exercises SmartPreferences against a real preferences file under a temporary XDG_CONFIG_HOME.
 * The tests cover when the store reads and writes, how dirtiness follows changes, which values it
 * refuses, and how folder, file and writer faults become debug-log lines rather than exceptions.
 * They also check how a damaged file is moved aside before being replaced. The fixture redirects
 * the config home in SetUp and restores it in TearDown, and DebugLogCapture gathers the lines each
 * case compares exactly. The destructor saves pending changes, so several blocks remove keys
 * before their store leaves scope.
 */
#include "prefs/SmartPreferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "framework/DebugLog.h"
#include "framework/Exceptions.h"
#include "prefs/XMLDictionary.h"
#include "support/FilePermissions.h"
#include "support/QtPrint.h"
#include "support/VariantText.h"

using framework::DebugLogCapture;
using framework::Variant;

namespace {

class SmartPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        useConfigHome(home_.path());
    }
    // saved_ is read when the fixture is constructed, before SetUp changes the variable, so this
    // restores the outside value.
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }

    void useConfigHome(const QString& path) { qputenv("XDG_CONFIG_HOME", path.toUtf8()); }
    QString folder() const { return home_.filePath("Obrelix"); }
    // This mirrors where the store keeps its file: the app folder under the config home, then
    // Preferences.plist.
    QString file() const { return home_.filePath("Obrelix/Preferences.plist"); }
    QByteArray fileBytes() const {
        QFile f(file());
        // A missing or unreadable file reads as empty bytes, which is why tests first assert that
        // the earlier bytes are not empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes raw bytes without going through the store, to stand for another writer or a damaged
    // file.
    void writeFile(const QByteArray& bytes) const {
        QDir().mkpath(folder());
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static void storeSettings(SmartPreferences& p, const QString& email) {
        p.Value("EmailAddress", email);
        p.Value("LinkText", "Write to us");
        p.Value("LinkTextHelp", "Send a mail");
        p.Value("Subject", "Hello");
        p.Value("BodyString", "");
        p.Value("SubjectOn", true);
        p.Value("BodyOn", false);
    }

    QTemporaryDir home_;
    QByteArray saved_ = qgetenv("XDG_CONFIG_HOME");
};

}  // namespace

// A store that only reads must leave the disk alone. The first real change creates the folder and
// the file, and a second store reads the values back with their kinds.
TEST_F(SmartPreferencesTest, FirstRunWritesOnlyOnceSomethingChanged) {
    DebugLogCapture log;
    {
        SmartPreferences p("Obrelix", false);
        EXPECT_FALSE(p.HasKey("EmailAddress"));
        EXPECT_FALSE(p.IsDirty());
        // Syncing a clean store writes nothing, forced or not.
        p.Sync(false);
        p.Sync(true);
        EXPECT_FALSE(QFileInfo::exists(folder()));  // reading never creates the folder

        storeSettings(p, "me@example.org");
        EXPECT_TRUE(p.IsDirty());
        p.Sync(false);
        EXPECT_FALSE(p.IsDirty());
        EXPECT_TRUE(QFileInfo(file()).isFile());
    }
    EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join('\n').toStdString();

    SmartPreferences again("Obrelix", true);
    EXPECT_FALSE(again.IsDirty());
    // With false as the third argument, the default is returned when the key is missing, but it is
    // not stored.
    EXPECT_EQ(again.Value("EmailAddress", "default", false).toString(), "me@example.org");
    EXPECT_EQ(again.Value("BodyString", "default", false).toString(), "");
    EXPECT_TRUE(again.Value("SubjectOn", false, false).toBool());
    // A stored false comes back as a Boolean, even though the default passed here is true.
    EXPECT_EQ(again.Value("BodyOn", true, false).kind(), Variant::Kind::Boolean);
    EXPECT_FALSE(again.Value("BodyOn", true, false).toBool());
}

TEST_F(SmartPreferencesTest, EqualValuesLeaveTheFileUntouched) {
    {
        SmartPreferences p("Obrelix", false);
        storeSettings(p, "me@example.org");
    }  // the destructor writes unsaved changes
    const QByteArray before = fileBytes();
    ASSERT_FALSE(before.isEmpty());
    // The file is backdated three days, so any needless rewrite would show as a newer modification
    // time.
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(past, QFileDevice::FileModificationTime));
    }

    SmartPreferences p("Obrelix", false);
    storeSettings(p, "me@example.org");
    // Setting values equal to the loaded ones leaves the store clean.
    EXPECT_FALSE(p.IsDirty());
    p.Sync(false);
    // The times are compared in whole seconds, the resolution past was checked at.
    EXPECT_EQ(QFileInfo(file()).lastModified().toUTC().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    EXPECT_EQ(fileBytes(), before);

    // A value that differs only in letter case is a change.
    p.Value("Subject", "hello");
    EXPECT_TRUE(p.IsDirty());
    p.Sync(false);
    EXPECT_FALSE(p.IsDirty());
    EXPECT_NE(fileBytes(), before);
}

TEST_F(SmartPreferencesTest, ForcedSyncOnACleanStoreReadsTheFileAgain) {
    SmartPreferences p("Obrelix", false);
    p.Value("memoryOnly", 1);
    p.Value("Subject", "mine");
    p.Sync(false);
    writeFile("<plist><dict><key>Subject</key><string>theirs</string><key>added</key><true/></dict></plist>");

    p.Sync(false);  // clean: no read
    EXPECT_EQ(p.Value("Subject", "", false).toString(), "mine");
    // A forced sync on a clean store reloads the file. File values replace those in memory ("mine"
    // becomes "theirs") and new keys are added. A key absent from the file, memoryOnly, survives,
    // so the reload merges rather than replaces.
    p.Sync(true);
    EXPECT_EQ(p.Value("Subject", "", false).toString(), "theirs");
    EXPECT_TRUE(p.HasKey("added"));
    EXPECT_TRUE(p.HasKey("memoryOnly"));
    EXPECT_FALSE(p.IsDirty());
}

TEST_F(SmartPreferencesTest, ReadingRemovingAndTypedReaders) {
    SmartPreferences p("Obrelix", false);

    EXPECT_EQ(p.Value("missing", "def", false).toString(), "def");
    EXPECT_FALSE(p.HasKey("missing"));
    EXPECT_FALSE(p.IsDirty());
    // With true as the third argument, a missing key gets the default stored, which makes the
    // store dirty.
    EXPECT_EQ(p.Value("stored", "def", true).toString(), "def");
    EXPECT_TRUE(p.HasKey("stored"));
    EXPECT_TRUE(p.IsDirty());
    p.Sync(false);

    // A nil value still counts as a key, yet reading it returns the caller's default, 7.
    p.Value("nil", Variant());
    EXPECT_TRUE(p.HasKey("nil"));
    EXPECT_EQ(p.Value("nil", 7, false).toInt64(), 7);

    p.Sync(false);
    // Removing a key that is absent is not a change.
    p.Remove("absent");
    EXPECT_FALSE(p.IsDirty());
    p.Remove("stored");
    EXPECT_TRUE(p.IsDirty());
    p.Sync(false);
    EXPECT_EQ(fileBytes().indexOf("stored"), -1);

    // On a missing key, ValueAsDict and ValueAsArray return a new empty container without storing
    // it. On a non-container value they return null. On a stored container they return that same
    // shared object.
    const auto fresh = p.ValueAsDict("noDict");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Count(), 0);
    EXPECT_FALSE(p.HasKey("noDict"));
    EXPECT_TRUE(p.ValueAsArray("noArray"));
    EXPECT_FALSE(p.HasKey("noArray"));

    p.Value("text", "not a container");
    EXPECT_FALSE(p.ValueAsDict("text"));
    EXPECT_FALSE(p.ValueAsArray("text"));

    const auto held = framework::NewDictionary();
    p.Value("dict", held);
    EXPECT_EQ(p.ValueAsDict("dict"), held);
    auto array = std::make_shared<framework::VariantArray>();
    p.Value("array", array);
    EXPECT_EQ(p.ValueAsArray("array"), array);

    // An empty name is refused with RuntimeException.
    EXPECT_THROW(SmartPreferences("", false), framework::RuntimeException);
}

TEST_F(SmartPreferencesTest, FolderAndFileFaultsGoToTheDebugLog) {
    // Log lines show paths with native separators.
    const QString nativeFolder = QDir::toNativeSeparators(folder());
    const QString nativeFile = QDir::toNativeSeparators(file());

    {  // a damaged file: logged, the store starts empty, the file stays until the next write
        writeFile("<plist><dict><key>EmailAddress</key><string>x</str");
        DebugLogCapture log;
        SmartPreferences p("Obrelix", false);
        // A damaged file gives one read line, and the store starts empty and clean.
        EXPECT_EQ(log.Lines(), QStringList{"Can't read prefs at: " + nativeFile});
        EXPECT_FALSE(p.HasKey("EmailAddress"));
        EXPECT_FALSE(p.IsDirty());
        p.Value("EmailAddress", "new");
        p.Sync(false);
        EXPECT_FALSE(p.IsDirty());
        // The next save replaces the damaged file with the new value.
        EXPECT_NE(fileBytes().indexOf("<string>new</string>"), -1);
    }
    {  // the file's name is taken by a folder
        QFile::remove(file());
        // With a folder at the file's path, both loading and saving fail, and the store stays
        // dirty.
        ASSERT_TRUE(QDir().mkdir(file()));
        {
            DebugLogCapture log;
            SmartPreferences p("Obrelix", false);
            p.Value("a", 1);
            p.Sync(false);
            EXPECT_EQ(log.Lines(),
                      (QStringList{"Can't read prefs at: " + nativeFile, "Can't save prefs at: " + nativeFile}));
            EXPECT_TRUE(p.IsDirty());
        }
        // Removing both folders lets the next block start from nothing.
        ASSERT_TRUE(QDir(file()).removeRecursively());
        ASSERT_TRUE(QDir(folder()).removeRecursively());
    }
    {  // the folder's name is taken by a file: every attempt logs, the values live in memory
        QFile f(folder());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        DebugLogCapture log;
        SmartPreferences p("Obrelix", false);
        p.Value("a", 1);
        p.Sync(false);
        p.Sync(false);
        const QString line = "App data folder not a dir at: " + nativeFolder;
        // Construction and each of the two syncs check the folder, so the same line appears three
        // times.
        EXPECT_EQ(log.Lines(), (QStringList{line, line, line}));
        EXPECT_TRUE(p.IsDirty());
        EXPECT_EQ(p.Value("a", 0, false).toInt64(), 1);
        log.Clear();
    }  // the destructor tries once more
    {  // the application-data folder is a file, so no folder can be made inside it
        const QString blocked = home_.filePath("blocked");
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        useConfigHome(blocked);
        DebugLogCapture log;
        SmartPreferences p("Obrelix", false);
        // Construction logs nothing here; the fault shows only at the first save, when the folder
        // cannot be created.
        EXPECT_TRUE(log.Lines().isEmpty());
        p.Value("a", 1);
        p.Sync(false);
        EXPECT_EQ(log.Lines(), QStringList{"Can't create App data folder at: " +
                                           QDir::toNativeSeparators(blocked + "/Obrelix")});
        EXPECT_TRUE(p.IsDirty());
        p.Remove("a");  // leave nothing for the destructor
    }
    {  // no application-data folder can be had at all
        // A config home below a file cannot be resolved at all, and construction logs that once.
        useConfigHome(home_.filePath("blocked/sub"));
        DebugLogCapture log;
        SmartPreferences p("Obrelix", false);
        EXPECT_EQ(log.Lines(), QStringList{"Can't locate app data folder"});
    }
}

TEST_F(SmartPreferencesTest, AFailedWriteKeepsTheOldFileAndTheStoreDirty) {
    SmartPreferences p("Obrelix", false);
    storeSettings(p, "me@example.org");
    p.Sync(false);
    const QByteArray before = fileBytes();

    // A full disk, as far as this process can tell: no file may grow past 1 KiB.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes an oversized write fail instead of killing the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 1024 bytes is less than the 4000-character body, so the save cannot complete.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    DebugLogCapture log;
    p.Value("BodyString", QString(4000, 'x'));
    p.Sync(false);
    p.Sync(false);
    // The limit and the signal handler are put back before the checks, because the retry below
    // needs normal limits.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    const QString line = "Can't save prefs at: " + QDir::toNativeSeparators(file());
    EXPECT_EQ(log.Lines(), (QStringList{line, line}));
    EXPECT_TRUE(p.IsDirty());
    // The partial write did not reach the file, and no other file is left in the folder.
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"Preferences.plist"});

    p.Sync(false);  // room again: the retry succeeds
    EXPECT_FALSE(p.IsDirty());
    EXPECT_NE(fileBytes().indexOf(QByteArray(4000, 'x')), -1);
}

namespace {
// Builds a chain of `levels` dictionaries, each holding the next under "k". nested(1) is a single
// empty dictionary, and nested(3) is top, then k, then k.
framework::DictionaryPtr nested(int levels) {
    auto top = framework::NewDictionary();
    auto d = top;
    for (int i = 1; i < levels; ++i) {
        auto next = framework::NewDictionary();
        d->Value("k", next);
        d = next;
    }
    return top;
}
}  // namespace

TEST_F(SmartPreferencesTest, AValueTheFileCannotCarryIsRefusedWhenSet) {
    const auto day = [](const char* sql, int days) {
        // Shifts an SQL date by whole days through total seconds, which reaches dates just outside
        // years 1 to 9999.
        return framework::Date::FromTotalSeconds(framework::Date::FromSQLDateTime(sql).TotalSeconds() + days * 86400);
    };
    // A too-deep dictionary hidden inside an array must be caught as well.
    auto deepArray = std::make_shared<framework::VariantArray>(framework::VariantArray{nested(300)});
    auto withLateDate = framework::NewDictionary();
    withLateDate->Value("when", day("9999-12-31 00:00:00", 1));
    const struct {
        const char* name;
        Variant value;
        bool refused;
    } cases[] = {
        {"deepest dictionary the file holds", nested(XMLDictionary::kMaxNesting - 1), false},
        {"one level deeper", nested(XMLDictionary::kMaxNesting), true},
        {"too deep inside an array", deepArray, true},
        {"first day of year 1", framework::Date::FromSQLDateTime("0001-01-01 00:00:00"), false},
        {"before year 1", day("0001-01-01 00:00:00", -1), true},
        {"after year 9999", day("9999-12-31 00:00:00", 1), true},
        {"such a date inside a dictionary", withLateDate, true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SmartPreferences p("Obrelix", false);
            p.Value("odd", "before");
            p.Sync(false);
            DebugLogCapture log;
            // A refused value logs one line and leaves "before", a String, in place. An accepted
            // value replaces it, so the kind check at the end tells which happened.
            p.Value("odd", c.value);
            storeSettings(p, c.name);
            p.Sync(false);
            EXPECT_EQ(log.Lines(), c.refused ? QStringList{"Can't store pref value for key: odd"} : QStringList());
            EXPECT_FALSE(p.IsDirty());
            EXPECT_EQ(p.Value("odd", Variant(), false).kind() == Variant::Kind::String, c.refused);
        }
        SmartPreferences again("Obrelix", false);
        // In both cases the other settings saved, as the new store shows.
        EXPECT_EQ(again.Value("EmailAddress", "", false).toString(), c.name);
    }
}

TEST_F(SmartPreferencesTest, AnErrorInsideTheWriterStaysInsideTheStore) {
    SmartPreferences p("Obrelix", false);
    storeSettings(p, "me@example.org");
    p.Sync(false);
    const QByteArray before = fileBytes();

    // A held dictionary made too deep after it was stored, through the shared reference.
    auto held = framework::NewDictionary();
    p.Value("deep", held);
    // This depth is added after Value's check has passed, so only the writer meets it. The save
    // fails, is logged without throwing, and leaves both the file and the dirty flag as they were.
    held->Value("k", nested(XMLDictionary::kMaxNesting));
    DebugLogCapture log;
    EXPECT_NO_THROW(p.Sync(false));
    EXPECT_EQ(log.Lines(), QStringList{"Can't save prefs at: " + QDir::toNativeSeparators(file())});
    EXPECT_TRUE(p.IsDirty());
    EXPECT_EQ(fileBytes(), before);
    // Removing the key stops the destructor from retrying the failing save.
    p.Remove("deep");
}

namespace {
// What stands under a name, without following a link: enough to tell that it is still the same.
QString describe(const QString& path) {
    // lstat does not follow links, so a link, pipe or folder is described as itself rather than as
    // its target.
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) return "link to " + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(st.st_mode)) return "pipe";
    if (S_ISDIR(st.st_mode)) return "folder";
    const auto mode = st.st_mode & 07777;
    ::chmod(name.constData(), 0600);  // a file this process may not read is opened up for the look
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Hashes the whole contents; the mode is restored right after, whether or not the read worked.
    const bool read = f.open(QIODevice::ReadOnly) && hash.addData(&f);
    ::chmod(name.constData(), mode);
    if (!read) return "unreadable";
    // The size plus a SHA-1 of the contents is enough to show that the kept copy holds the same
    // bytes.
    return QStringLiteral("file of %1 bytes, %2").arg(st.st_size).arg(QString::fromLatin1(hash.result().toHex()));
}
}  // namespace

// Whatever a damaged or foreign file holds is still on disk after the store has started on it
// and saved: in the kept copy beside it, or, where the file reads, in the store itself.
TEST_F(SmartPreferencesTest, ADamagedFileSurvivesInTheKeptCopy) {
    {
        SmartPreferences p("Obrelix", false);
        storeSettings(p, "old@example.org");
    }
    const QByteArray good = fileBytes();
    const QString path = file();
    // An unreadable file is moved to this name beside the original.
    const QString kept = path + ".unreadable";
    const auto replace = [&](const char* from, const QByteArray& to) {
        QByteArray bytes = good;
        return bytes.replace(from, to);
    };
    QByteArray deep = "<key>deep</key>";
    for (int i = 0; i < 300; ++i) deep += "<dict><key>k</key>";
    deep += "<true/>";
    for (int i = 0; i < 300; ++i) deep += "</dict>";
    // bytes(b) returns a closure holding its own copy of b, so each case writes its content only
    // when it runs.
    const auto bytes = [&](const QByteArray& b) { return [&, b] { writeFile(b); }; };

    // Read means the file loads normally. Kept means the save moves the unreadable file to kept
    // first. NotKept means nothing can be moved and the save fails.
    enum Outcome { Read, Kept, NotKept };
    // When permissions are obeyed, a mode-0 file cannot be read and is kept; otherwise the process
    // reads it regardless.
    const Outcome forbidden = testsupport::ObeyFilePermissions().Obeyed() ? Kept : Read;  // as root without a way out
    const struct {
        const char* name;
        std::function<void()> make;
        Outcome outcome;
    } cases[] = {
        {"cut after 1 byte", bytes(good.left(1)), Kept},
        {"cut after 60 bytes", bytes(good.left(60)), Kept},
        {"cut in the middle", bytes(good.left(good.size() / 2)), Kept},
        {"cut before the root's end tag", bytes(good.left(good.size() - 12)), Kept},
        {"only the last line end missing", bytes(good.left(good.size() - 2)), Read},
        {"too deep in the middle", bytes(replace("<key>LinkText</key>", deep + "<key>LinkText</key>")), Kept},
        {"invalid UTF-8", bytes(replace("Write to us", "Write\xFF to us")), Kept},
        {"reference to character 0", bytes(replace("Write to us", "Write&#0; to us")), Kept},
        {"undefined entity", bytes(replace("Write to us", "Write&nbsp;to us")), Kept},
        {"unreadable mode",
         [&] {
             writeFile(good);
             QFile::setPermissions(path, {});
         },
         forbidden},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, Kept},
        {"link to an endless device", [&] { ASSERT_TRUE(QFile::link("/dev/zero", path)); }, Kept},
        {"folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }, NotKept},
        {"larger than the reader takes",
         [&] {
             writeFile(good);
             QFile f(path);
             // One byte past the reader's limit.
             ASSERT_TRUE(f.resize(XMLDictionary::kMaxFileSize + 1));
         },
         Kept},
    };
    const QString readLine = "Can't read prefs at: " + QDir::toNativeSeparators(path);
    const QString keptLine = "Kept unreadable prefs at: " + QDir::toNativeSeparators(kept);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first clears whatever the previous one left at the path; a link is removed as
        // a link, not followed.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
        c.make();
        // Fingerprints are taken before the store touches anything, to compare with the kept copy
        // afterwards.
        const QString onDisk = describe(path);
        const QString keptBefore = describe(kept);

        DebugLogCapture log;
        {
            const testsupport::ObeyFilePermissions asAUser;
            SmartPreferences p("Obrelix", false);
            // Each case other than Read logs the read failure at construction.
            EXPECT_EQ(log.Lines(), c.outcome == Read ? QStringList() : QStringList{readLine});
            if (c.outcome == Read) {
                EXPECT_EQ(p.Value("EmailAddress", "", false).toString(), "old@example.org");
            }
            log.Clear();
            p.Value("EmailAddress", "new@example.org");
            p.Sync(false);
            switch (c.outcome) {
            case Read: EXPECT_EQ(log.Lines(), QStringList()); break;
            // The save moves the old file to kept and logs a line naming it.
            case Kept: EXPECT_EQ(log.Lines(), QStringList{keptLine}); break;
            case NotKept:
                EXPECT_EQ(log.Lines(), QStringList{"Can't save prefs at: " + QDir::toNativeSeparators(path)});
                // Removing the key stops the destructor from repeating the failing save.
                p.Remove("EmailAddress");
                break;
            }
        }
        // The kept copy holds exactly what stood at the path, and in the other cases any earlier
        // kept copy is untouched.
        EXPECT_EQ(describe(kept), c.outcome == Kept ? onDisk : keptBefore);
        if (c.outcome == NotKept) {
            EXPECT_EQ(describe(path), onDisk);
        } else {
            SmartPreferences again("Obrelix", false);
            EXPECT_EQ(again.Value("EmailAddress", "", false).toString(), "new@example.org");
        }
    }
}

namespace {
// The fallback the application uses when no store could be built.
struct MemoryOnlyPreferences : SmartPreferences {};
}  // namespace

TEST_F(SmartPreferencesTest, TheMemoryOnlyStoreKeepsValuesAndTouchesNoFile) {
    writeFile("<?xml version=\"1.0\"?><plist><dict><key>EmailAddress</key><string>old</string></dict></plist>");
    const QByteArray before = fileBytes();
    {
        // Built without a name, this store has no file: it neither reads the existing one nor
        // writes, even on a forced sync.
        MemoryOnlyPreferences p;
        EXPECT_FALSE(p.HasKey("EmailAddress"));  // the file is not read
        storeSettings(p, "a@example.org");
        EXPECT_EQ(p.Value("EmailAddress", Variant(), false), Variant("a@example.org"));
        EXPECT_TRUE(p.Value("SubjectOn", Variant(false), false).toBool());
        p.Sync(true);
    }
    EXPECT_EQ(fileBytes(), before);
}
