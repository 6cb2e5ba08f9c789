/*
 * Tests the dictionary's XML writer and reader through the public calls ExportXMLString, LoadXML
 * and SaveXML. Writer tests build a dictionary with dictOf, export it and compare the exact bytes,
 * usually after body() strips the fixed frame. Reader tests start from a dictionary that already
 * holds an entry, load hand-made text into it, and compare the VariantText form. This shows
 * whether the load merged, replaced or left everything untouched. File tests run the same calls
 * through FolderItem paths inside temporary folders.
 */
#include "prefs/XMLDictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "framework/Exceptions.h"
#include "support/FilePermissions.h"
#include "support/QtPrint.h"
#include "support/VariantText.h"

using framework::Dictionary;
using framework::DictionaryPtr;
using framework::NewDictionary;
using framework::Variant;
using framework::VariantArray;
using testsupport::VariantText;

namespace {

// The exact frame the writer emits before the first entry when the second argument of
// ExportXMLString is true; body() needs a byte-for-byte match.
const QByteArray kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\r\n"
    "<plist version=\"1.0\">\r\n<dict>";
// The frame after the last entry. Every entry begins with its own CRLF and tab, so the tail
// supplies only the CRLF that precedes the closing dict tag.
const QByteArray kTail = "\r\n</dict>\r\n</plist>\r\n";

// Calls Value(k, v) in list order; the writer tests expect the keys written back in that same
// order.
DictionaryPtr dictOf(std::initializer_list<std::pair<Variant, Variant>> entries) {
    auto d = NewDictionary();
    for (const auto& [k, v] : entries) d->Value(k, v);
    return d;
}

// On a match, returns only the entries. For kHead+X+kTail, mid starts at kHead.size() and takes
// total minus head minus tail bytes, giving X. On a mismatch, the marker plus the whole file makes
// the comparison fail and print the full text, instead of comparing a wrong slice.
QByteArray body(const QByteArray& file) {
    if (!file.startsWith(kHead) || !file.endsWith(kTail)) return "<bad frame>" + file;
    return file.mid(kHead.size(), file.size() - kHead.size() - kTail.size());
}

}  // namespace

// Checks the complete file for a flat dictionary of strings and booleans, kept in insertion order,
// then loads it back.
TEST(XMLDictionaryWriter, WritesTheSevenSettingsByteForByte) {
    const auto d = dictOf({{"EmailAddress", "info@pendrake.example"},
                           {"LinkText", "Write to us"},
                           {"LinkTextHelp", "Send a mail"},
                           {"Subject", "Hello"},
                           {"BodyString", ""},
                           {"SubjectOn", true},
                           {"BodyOn", false}});
    const QByteArray expected = kHead +
                                "\r\n\t<key>EmailAddress</key>\r\n\t<string>info@pendrake.example</string>"
                                "\r\n\t<key>LinkText</key>\r\n\t<string>Write to us</string>"
                                "\r\n\t<key>LinkTextHelp</key>\r\n\t<string>Send a mail</string>"
                                "\r\n\t<key>Subject</key>\r\n\t<string>Hello</string>"
                                "\r\n\t<key>BodyString</key>\r\n\t<string></string>"
                                "\r\n\t<key>SubjectOn</key>\r\n\t<true/>"
                                "\r\n\t<key>BodyOn</key>\r\n\t<false/>" +
                                kTail;
    EXPECT_EQ(XMLDictionary::ExportXMLString(d, true, true), expected);

    auto back = NewDictionary();
    ASSERT_TRUE(XMLDictionary::LoadXML(back, expected));
    EXPECT_EQ(VariantText(back), VariantText(d));
    // Confirms that <true/> reads back as a Boolean kind and not as some other kind that could
    // print alike.
    EXPECT_EQ(back->Value("SubjectOn").kind(), Variant::Kind::Boolean);
}

// Each case is a one-entry dictionary under key "k"; only the entry text after the frame is
// compared.
TEST(XMLDictionaryWriter, LaysOutEveryValueKind) {
    const auto shared = dictOf({{"x", 1}});
    auto array = std::make_shared<VariantArray>(VariantArray{Variant(1), Variant("a")});
    struct Case {
        const char* name;
        Variant value;
        QByteArray expected;  // the entry under key "k", layout included
    };
    // The forbidden-characters input has 12 UTF-16 units: the embedded zero, U+FFFE, U+FFFF, a
    // lone high surrogate and the control character are dropped, while the valid surrogate pair
    // becomes four UTF-8 bytes. A lone CR is written as a reference so it survives line-end
    // handling on reading. Two days past the last day of year 9999 gives a five-digit year. Nil,
    // colour and file references have no form in this frame and become <false/>. Sixty bytes give
    // 80 Base64 characters, split 45 then 35.
    const Case cases[] = {
        {"escaped text", "a<b&c>d", "<string>a&lt;b&amp;c&gt;d</string>"},
        {"forbidden characters dropped", QString::fromUtf16(u"a\u0001b\u0000c\uFFFEd\uFFFF\xD800!\U0001F600", 12),
         "<string>abcd!\xF0\x9F\x98\x80</string>"},
        {"carriage return kept as a reference", "a\r\nb", "<string>a&#13;\nb</string>"},
        {"integer beyond 32 bits", qint64(1) << 40, "<integer>1099511627776</integer>"},
        {"negative integer", -5, "<integer>-5</integer>"},
        {"real", 0.1, "<real>0.1</real>"},
        {"date", framework::Date::FromSQLDateTime("2024-05-01 13:45:00"), "<date>2024-05-01T13:45:00Z</date>"},
        {"date with a five-digit year",
         framework::Date::FromTotalSeconds(framework::Date::FromSQLDateTime("9999-12-31 00:00:00").TotalSeconds() +
                                           2 * 86400),
         "<date>10000-01-02T00:00:00Z</date>"},
        {"nil", Variant(), "<false/>"},
        {"colour", framework::Color{0xFF0000}, "<false/>"},
        {"file reference", std::make_shared<framework::FolderItem>("/tmp/x"), "<false/>"},
        {"60 bytes in two Base64 lines", QByteArray(60, 'z'),
         "<data>\r\n\t" + QByteArray(60, 'z').toBase64().left(45) + "\r\n\t" +
             QByteArray(60, 'z').toBase64().mid(45) + "\r\n\t</data>"},
        {"array one level deeper", array, "<array>\r\n\t\t<integer>1</integer>\r\n\t\t<string>a</string>\r\n\t</array>"},
        {"nested dictionary", shared, "<dict>\r\n\t\t<key>x</key>\r\n\t\t<integer>1</integer>\r\n\t</dict>"},
    };
    // SCOPED_TRACE puts the case name into any failure message from this iteration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = dictOf({{"k", c.value}});
        // Indentation is one tab for the key and the value; nested children sit one tab deeper.
        EXPECT_EQ(body(XMLDictionary::ExportXMLString(d, true, true)), "\r\n\t<key>k</key>\r\n\t" + c.expected);
    }
}

TEST(XMLDictionaryWriter, LayoutEdgeCases) {
    // An empty dictionary yields the frame alone, with nothing between head and tail.
    EXPECT_EQ(XMLDictionary::ExportXMLString(NewDictionary(), true, true), kHead + kTail);

    // Without indentation only the frame keeps its line ends.
    EXPECT_EQ(body(XMLDictionary::ExportXMLString(dictOf({{"a", 1}, {"b", true}}), true, false)),
              "<key>a</key><integer>1</integer><key>b</key><true/>");

    // A container met a second time is written empty; a number key is written as its digits.
    const auto shared = dictOf({{"x", 1}});
    // The same dictionary object sits under two keys, and a number is used as a key.
    auto d = dictOf({{"first", shared}, {"second", shared}, {5, "five"}});
    // The first occurrence is written in full. The second is written as an empty dict. The number
    // key appears as its digits inside a normal key element.
    EXPECT_EQ(body(XMLDictionary::ExportXMLString(d, true, true)),
              "\r\n\t<key>first</key>\r\n\t<dict>\r\n\t\t<key>x</key>\r\n\t\t<integer>1</integer>\r\n\t</dict>"
              "\r\n\t<key>second</key>\r\n\t<dict>\r\n\t</dict>"
              "\r\n\t<key>5</key>\r\n\t<string>five</string>");
    // A dictionary that contains itself must not make the writer recurse without end; the inner
    // reference comes out empty.
    d->Value("self", d);
    EXPECT_NE(XMLDictionary::ExportXMLString(d, true, true).indexOf("<key>self</key>\r\n\t<dict>\r\n\t</dict>"), -1);
    d->Remove("self");  // let the cycle go

    // A null dictionary throws instead of producing an empty frame.
    EXPECT_THROW(XMLDictionary::ExportXMLString(nullptr, true, true), framework::NilObjectException);
}

TEST(XMLDictionaryWriter, SecondModeCarriesNilColourAndPlainDates) {
    const auto d = dictOf({{"n", Variant()},
                           {"c", framework::Color{0xFF0000}},
                           {"t", framework::Date::FromSQLDateTime("2024-05-01 13:45:00")}});
    // false selects the xmldict 1.1 frame. Its entries sit directly inside the root element, nil
    // is written as <null/>, a colour as #RRGGBB, and a date in plain SQL form without T or Z.
    const QByteArray text = XMLDictionary::ExportXMLString(d, false, true);
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE xmldict PUBLIC "
                                "\"-//Corvandel//DTD XMLDICT 1.1//EN\""));
    EXPECT_TRUE(text.endsWith("<xmldict version=\"1.1\">"
                              "\r\n\t<key>n</key>\r\n\t<null/>"
                              "\r\n\t<key>c</key>\r\n\t<color>#FF0000</color>"
                              "\r\n\t<key>t</key>\r\n\t<date>2024-05-01 13:45:00</date>"
                              "\r\n</xmldict>\r\n"))
        << text.toStdString();
    // The round trip restores nil and colour, which the plist frame would have turned into false.
    auto back = NewDictionary();
    ASSERT_TRUE(XMLDictionary::LoadXML(back, text));
    EXPECT_EQ(VariantText(back), VariantText(d));
}

TEST(XMLDictionaryRoundTrip, EveryPlistKindReadsBack) {
    auto inner = dictOf({{"deep", dictOf({{"x", "y"}})}});
    auto array = std::make_shared<VariantArray>(VariantArray{Variant(1), Variant("two"), Variant(inner)});
    // Values chosen to stress the reader: markup characters and quotes, text that is only
    // whitespace, every line-end style including a lone CR, the qint64 minimum, a huge negative
    // real, bytes containing zero, empty data, and nested containers. A key and a value starting
    // with U+FEFF must not be taken as a byte order mark, so "k" and the marked key stay separate
    // entries.
    const auto d = dictOf({{"s", QString::fromUtf16(u"Grüße \U0001F600 <&> \"q\" '")},
                           {"ws", "  \t "},
                           {"multi", "line1\r\nline2\rline3\nend"},
                           {"big", std::numeric_limits<qint64>::min()},
                           {"r", -1.5e300},
                           {"t", true},
                           {"date", framework::Date::FromSQLDateTime("1999-12-31 23:59:59")},
                           {"bytes", QByteArray("\x00\x01\xFF binary", 10)},
                           {"empty", QByteArray()},
                           {"array", array},
                           {"inner", dictOf({{"z", 0}})},
                           {QChar(0xFEFF) + QString("k"), QChar(0xFEFF) + QString("leading mark")},
                           {"k", "no mark"}});
    // Indented and flat output must read back the same. Whitespace between elements is therefore
    // ignored, while whitespace inside strings is kept.
    for (const bool indent : {true, false}) {
        auto back = NewDictionary();
        ASSERT_TRUE(XMLDictionary::LoadXML(back, XMLDictionary::ExportXMLString(d, true, indent)));
        EXPECT_EQ(VariantText(back), VariantText(d));
    }
}

TEST(XMLDictionaryReader, AcceptsAndRejectsHandMadeFiles) {
    // A minimal frame with no DOCTYPE and no line ends, accepted as plist 1.0.
    const QByteArray plist = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    const QByteArray end = "</dict></plist>";
    struct Case {
        const char* name;
        QByteArray xml;
        bool ok;
        QString after;  // the dictionary afterwards; it starts as {pre="kept"}
    };
    // Integers: fractions are cut toward zero, trailing junk after the digits is ignored, empty
    // text reads as 0, and values beyond 64 bits saturate to the qint64 limits. 2^53+1 comes back
    // exact, and an exponent form like 1e3 becomes 1000. A date needs the trailing Z and a real
    // calendar day, and a bad one drops only its own entry. Every failing case leaves pre="kept"
    // alone, even when valid entries come before the error. The plist version must be absent or
    // 1.0, xmldict must be 1.1, and references must name characters XML allows.
    const Case cases[] = {
        {"replaces and adds", plist + "<key>pre</key><string>new</string><key>a</key><true/>" + end, true,
         R"({pre="new",a=true})"},
        {"whitespace-only string", plist + "<key>a</key><string>  \t\n </string>" + end, true,
         "{pre=\"kept\",a=\"  \t\n \"}"},
        {"integers cut and saturated", plist +
             "<key>a</key><integer>3.9</integer><key>b</key><integer>-3.9</integer>"
             "<key>c</key><integer>12abc</integer><key>d</key><integer></integer>"
             "<key>e</key><integer>9007199254740993</integer><key>f</key><integer>99999999999999999999</integer>"
             "<key>g</key><integer>-99999999999999999999</integer><key>h</key><integer>1e3</integer>" + end,
         true,
         R"({pre="kept",a=i:3,b=i:-3,c=i:12,d=i:0,e=i:9007199254740993,f=i:9223372036854775807,)"
         R"(g=i:-9223372036854775808,h=i:1000})"},
        {"reals", plist + "<key>a</key><real>0.25x</real><key>b</key><real>-inf</real><key>c</key><real/>" + end,
         true, R"({pre="kept",a=r:0.25,b=r:-inf,c=r:0})"},
        {"a bad date skips only its entry", plist +
             "<key>a</key><date>2024-05-01T13:45:00</date><key>b</key><date>2024-02-30T00:00:00Z</date>"
             "<key>c</key><date>2024-05-01T13:45:00Z</date><key>d</key><string>x</string>" + end,
         true, R"({pre="kept",c=date:2024-05-01 13:45:00,d="x"})"},
        {"comment and layout between key and value", plist + "<key>a</key>\n <!-- c --> <integer>1</integer>" + end,
         true, R"({pre="kept",a=i:1})"},
        {"value without key, and two keys in a row, store nothing", plist +
             "<string>lost</string><key>a</key><key>b</key><string>lost too</string><key>c</key><false/>" + end,
         true, R"({pre="kept",c=false})"},
        {"empty key counts", plist + "<key></key><string>e</string>" + end, true, R"({pre="kept",="e"})"},
        {"unknown elements store nothing", plist + "<key>a</key><blob>1</blob><key>b</key><integer>2</integer>" + end,
         true, R"({pre="kept",b=i:2})"},
        {"data over indented lines", plist + "<key>a</key><data>\r\n\t\taGVs\r\n\t\tbG8=\r\n\t</data>" + end, true,
         R"({pre="kept",a=data:68656c6c6f})"},
        {"array elements, keys unused", plist + "<key>a</key><array><integer>1</integer><key>x</key>"
                                                "<string>s</string><array/></array>" + end,
         true, R"({pre="kept",a=[i:1,"s",[]]})"},
        {"plist without version", "<plist><dict><key>a</key><integer>1</integer></dict></plist>", true,
         R"({pre="kept",a=i:1})"},
        {"plist 1.1", "<plist version=\"1.1\"><dict><key>a</key><integer>1</integer></dict></plist>", false,
         R"({pre="kept"})"},
        {"plist whose first element is not dict", "<plist> <array/><dict/></plist>", false, R"({pre="kept"})"},
        {"plist with no element", "<plist version=\"1.0\">\r\n</plist>", false, R"({pre="kept"})"},
        {"empty text", "", false, R"({pre="kept"})"},
        {"not well-formed", plist + "<key>a</key><string>x</string></plist>", false, R"({pre="kept"})"},
        {"xmldict 1.1 holds its entries directly",
         "<xmldict version=\"1.1\"><key>a</key><null/><key>c</key><color>#FF0000</color></xmldict>", true,
         R"({pre="kept",a=nil,c=color:ff0000})"},
        {"xmldict 1.2", "<xmldict version=\"1.2\"><key>a</key><null/></xmldict>", false, R"({pre="kept"})"},
        {"references",
         plist + "<key>&#0000000000000000097;</key><string>&lt;&#13;&#x1F600;&amp;&quot;&apos;&gt;</string>" + end, true,
         QString::fromUtf16(u"{pre=\"kept\",a=\"<\r\U0001F600&\"'>\"}")},
        {"reference to character 0", plist + "<key>a</key><string>x&#0;y</string>" + end, false, R"({pre="kept"})"},
        {"reference to a control character", plist + "<key>a</key><string>&#x1;</string>" + end, false,
         R"({pre="kept"})"},
        {"reference to a surrogate", plist + "<key>a</key><string>&#55296;</string>" + end, false, R"({pre="kept"})"},
        {"reference to U+FFFE", plist + "<key>a</key><string>&#xFFFE;</string>" + end, false, R"({pre="kept"})"},
        {"reference beyond Unicode", plist + "<key>a</key><string>&#x110000;</string>" + end, false,
         R"({pre="kept"})"},
        {"undefined entity", plist + "<key>a</key><string>&nbsp;</string>" + end, false, R"({pre="kept"})"},
        {"entity in an attribute", "<plist version=\"&one;\"><dict/></plist>", false, R"({pre="kept"})"},
        {"lone ampersand", plist + "<key>a</key><string>fish & chips</string>" + end, false, R"({pre="kept"})"},
        {"raw control character", plist + "<key>a</key><string>\x01</string>" + end, false, R"({pre="kept"})"},
        {"invalid UTF-8 in a value", plist + "<key>a</key><string>\xFF</string>" + end, false, R"({pre="kept"})"},
        {"overlong UTF-8", plist + "<key>a</key><string>\xC0\xAF</string>" + end, false, R"({pre="kept"})"},
        {"UTF-8 of a surrogate", plist + "<key>a</key><string>\xED\xA0\x80</string>" + end, false,
         R"({pre="kept"})"},
        {"cut UTF-8 sequence", plist + "<key>a</key><string>\xE2\x82</string>" + end, false, R"({pre="kept"})"},
        {"invalid UTF-8 in a comment", plist + "<!-- \x80 --><key>a</key><true/>" + end, false, R"({pre="kept"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dictionary per case, so the after text shows both replaced and untouched
        // entries.
        const auto d = dictOf({{"pre", "kept"}});
        // The boolean result must match: false for text the reader refuses, true even when single
        // entries were skipped.
        EXPECT_EQ(XMLDictionary::LoadXML(d, c.xml), c.ok);
        EXPECT_EQ(VariantText(d), c.after);
    }
}

// Loading into an existing nested dictionary updates that same object in place and keeps keys the
// file lacks; an existing array is replaced by a new object.
TEST(XMLDictionaryReader, MergesADictButReplacesAnArray) {
    const auto held = dictOf({{"old", 1}, {"both", "before"}});
    auto heldArray = std::make_shared<VariantArray>(VariantArray{Variant(9)});
    const auto d = dictOf({{"n", held}, {"list", heldArray}});
    ASSERT_TRUE(XMLDictionary::LoadXML(
        d, QByteArray("<plist><dict><key>n</key><dict><key>both</key><string>after</string><key>new</key>"
                      "<integer>2</integer></dict><key>list</key><array><integer>1</integer></array></dict></plist>")));
    // Pointer equality proves the held dictionary object itself was reused.
    EXPECT_EQ(d->Value("n").toDictionary(), held);
    EXPECT_EQ(VariantText(held), R"({old=i:1,both="after",new=i:2})");
    // Pointer inequality proves the array was swapped out rather than filled in place.
    EXPECT_NE(d->Value("list").toArray(), heldArray);
    EXPECT_EQ(VariantText(d->Value("list")), "[i:1]");
}

TEST(XMLDictionaryReader, RefusesNestingDeeperThanTheLimit) {
    // The top dict counts as one level and the loop adds levels-1 more. For example, levels=3
    // gives plist, dict, key k, dict, key k, dict, leaf, then three closing dicts.
    const auto nested = [](int levels) {
        QByteArray xml = "<plist><dict>";
        for (int i = 1; i < levels; ++i) xml += "<key>k</key><dict>";
        xml += "<key>leaf</key><true/>";
        for (int i = 1; i < levels; ++i) xml += "</dict>";
        return xml + "</dict></plist>";
    };
    // Exactly kMaxNesting levels load; one more is refused, and so is a far deeper text, each with
    // false and not by loading it.
    EXPECT_TRUE(XMLDictionary::LoadXML(NewDictionary(), nested(XMLDictionary::kMaxNesting)));
    EXPECT_FALSE(XMLDictionary::LoadXML(NewDictionary(), nested(XMLDictionary::kMaxNesting + 1)));
    EXPECT_FALSE(XMLDictionary::LoadXML(NewDictionary(), nested(100000)));

    // The writer refuses what the reader would refuse, so the old file stays in place.
    auto top = NewDictionary();
    auto d = top;
    // After the loop the chain holds kMaxNesting+1 dictionaries, one level more than the reader
    // accepts.
    for (int i = 0; i < XMLDictionary::kMaxNesting; ++i) {
        auto next = NewDictionary();
        d->Value("k", next);
        d = next;
    }
    // Throwing here means a file the reader could never load is not produced.
    EXPECT_THROW(XMLDictionary::ExportXMLString(top, true, true), framework::RuntimeException);
}

TEST(XMLDictionaryFiles, SaveClearsLeftoversAndWritesInPlaceWhereTheFolderIsReadOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Preferences.plist");
    // Names a person gives a copy stay; so do other files' temporaries.
    const QStringList others{"Preferences.plist",        "Preferences.plist.unreadable", "Preferences.plist.bak",
                             "Preferences.plist.backup", "Preferences.plist.Backup",     "Preferences.plist.BACKUP",
                             "Preferences.plist.bak001", "Preferences.plist.201912",     "Other.plist.wHefOC"};
    // Each name is created as an empty file. Only the six-character suffix on this file's own name
    // counts as its leftover temporary; the same suffix on another file's name must stay.
    for (const QString& name : others + QStringList{"Preferences.plist.wHefOC"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Temporaries named by Qt itself, as an atomic save names them where the system has no
    // unnamed files; the few that happen to look like a word may stay.
    QStringList leftovers;
    // Eight temporaries named by Qt with six random characters after the file name, which the save
    // is expected to clean up.
    for (int i = 0; i < 8; ++i) {
        QTemporaryFile temporary(path + ".XXXXXX");
        // Without this, the file would be deleted when the QTemporaryFile object leaves the loop
        // body.
        temporary.setAutoRemove(false);
        ASSERT_TRUE(temporary.open());
        leftovers << QFileInfo(temporary.fileName()).fileName();
    }
    const auto d = dictOf({{"a", "b"}});
    ASSERT_TRUE(XMLDictionary::SaveXML(d, framework::FolderItem(path), true, true));
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    for (const QString& name : others) EXPECT_TRUE(left.contains(name)) << name.toStdString();
    EXPECT_FALSE(left.contains("Preferences.plist.wHefOC"));
    QStringList stayed;
    for (const QString& name : leftovers)
        if (left.contains(name)) stayed << name;
    // Some random names may look like words and be kept, so the test only requires that fewer than
    // all of them remain.
    EXPECT_LT(stayed.size(), leftovers.size()) << stayed.join(' ').toStdString();

    // When running as root without the power to drop the override, a read-only folder would not
    // stop writes, so the second half would prove nothing.
    if (!testsupport::ObeyFilePermissions().Obeyed()) GTEST_SKIP() << "permissions do not hold for this process";
    // A read-only folder allows no new file or rename beside the target, so success here shows
    // that SaveXML writes the existing file in place.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        // Scoped so permissions are obeyed only for the save itself.
        const testsupport::ObeyFilePermissions asAUser;
        EXPECT_TRUE(XMLDictionary::SaveXML(dictOf({{"a", "in place"}}), framework::FolderItem(path), true, true));
    }
    // Write permission comes back before the read and before QTemporaryDir has to delete the
    // folder.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    auto back = NewDictionary();
    EXPECT_TRUE(XMLDictionary::LoadXML(back, framework::FolderItem(path)));
    EXPECT_EQ(VariantText(back), R"({a="in place"})");
}

TEST(XMLDictionaryFiles, SaveReplacesTheFileAndLoadReadsIt) {
    QTemporaryDir dir;
    const framework::FolderItem file(dir.filePath("Preferences.plist"));
    QFile old(file.Path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));  // longer than the new text: no tail may survive
    old.close();

    const auto d = dictOf({{"a", "b"}});
    ASSERT_TRUE(XMLDictionary::SaveXML(d, file, true, true));
    QFile in(file.Path());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The file must equal the exported text exactly, so none of the longer old content may remain.
    EXPECT_EQ(in.readAll(), XMLDictionary::ExportXMLString(d, true, true));

    auto back = NewDictionary();
    EXPECT_TRUE(XMLDictionary::LoadXML(back, file));
    EXPECT_EQ(VariantText(back), R"({a="b"})");
    // A missing file, a folder and a path under missing folders all return false rather than
    // throwing.
    EXPECT_FALSE(XMLDictionary::LoadXML(back, framework::FolderItem(dir.filePath("missing"))));
    EXPECT_FALSE(XMLDictionary::LoadXML(back, framework::FolderItem(dir.path())));
    EXPECT_FALSE(XMLDictionary::SaveXML(d, framework::FolderItem(dir.filePath("no/such/folder/file")), true, true));
}
