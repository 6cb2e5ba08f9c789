// Our files against a plist implementation no one here wrote: python3's plistlib reads what we
// write into the same values, and we read what it writes into the same values.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "prefs/XMLDictionary.h"
#include "support/QtPrint.h"
#include "support/VariantText.h"

using framework::Variant;
using testsupport::VariantText;

namespace {

// Renders a plistlib value in the same canonical text as testsupport::VariantText.
const char* kRender = R"(
import datetime, plistlib, sys
def t(v):
    if isinstance(v, bool): return 'true' if v else 'false'
    if isinstance(v, int): return 'i:%d' % v
    if isinstance(v, float): return 'r:' + repr(v)
    if isinstance(v, str): return '"' + v + '"'
    if isinstance(v, datetime.datetime): return 'date:' + v.strftime('%Y-%m-%d %H:%M:%S')
    if isinstance(v, bytes): return 'data:' + v.hex()
    if isinstance(v, list): return '[' + ','.join(t(x) for x in v) + ']'
    if isinstance(v, dict): return '{' + ','.join(k + '=' + t(x) for k, x in v.items()) + '}'
    return '?' + type(v).__name__
def out(s):
    sys.stdout.buffer.write(s.encode('utf-8'))
)";

// Runs kRender plus the script through python3 -c, with args as sys.argv[1:]. A missing
// interpreter, a 30 second timeout or a nonzero exit is recorded as a test failure. Whatever
// stdout was produced is still returned, so the later comparison shows it.
QByteArray runPython(const QString& script, const QStringList& args) {
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3 is missing (scripts/deps.sh installs it)";
        return {};
    }
    QProcess p;
    // kRender comes first, so t() and out() are defined before the script body calls them.
    p.start(python, QStringList{"-c", QString::fromUtf8(kRender) + script} + args);
    if (!p.waitForFinished(30000)) ADD_FAILURE() << "python3 did not finish";
    if (p.exitCode() != 0) ADD_FAILURE() << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

}  // namespace

// Writes a dictionary covering every plist type, plus awkward text, to a file, then compares
// plistlib's rendering of that file with our own rendering of the dictionary.
TEST(PlistInterop, PlistlibReadsOurFileIntoTheSameValues) {
    QTemporaryDir dir;
    auto inner = framework::NewDictionary();
    inner->Value("deep", std::make_shared<framework::VariantArray>(framework::VariantArray{Variant(1), Variant("x")}));
    auto d = framework::NewDictionary();
    d->Value("EmailAddress", "info@pendrake.example");
    d->Value("BodyString", "");
    d->Value("SubjectOn", true);
    d->Value("BodyOn", false);
    // This text mixes characters XML must escape, a character outside the Basic Multilingual
    // Plane, an apparent CDATA end and quotes. Each must come back unchanged.
    d->Value("text", QString::fromUtf16(u"Grüße \U0001F600 <a href=\"x\">&amp;</a> ]]> '"));
    // CRLF, lone LF and lone CR line ends must reach the reader as written, not normalised.
    d->Value("lines", "one\r\ntwo\nthree\r");
    d->Value("blank", "  \t ");
    d->Value("pasted control", QString::fromUtf16(u"a\u0007b\u001Bc"));
    // The smallest 64-bit integer and a double near the top of the range both test whether the
    // text form keeps the exact value.
    d->Value("int", qint64(-9223372036854775807LL - 1));
    d->Value("real", -1.5e300);
    d->Value("date", framework::Date::FromSQLDateTime("2021-03-15 22:11:13"));
    QByteArray bytes;
    // i * 7 passes 127 and wraps as a char, so the 100 bytes include high and non-printable values
    // for the data element.
    for (int i = 0; i < 100; ++i) bytes += static_cast<char>(i * 7);
    d->Value("data", bytes);
    d->Value("inner", inner);
    d->Value("empty", std::make_shared<framework::VariantArray>());

    const framework::FolderItem file(dir.filePath("Preferences.plist"));
    ASSERT_TRUE(XMLDictionary::SaveXML(d, file, true, true));
    const QByteArray theirs = runPython(
        "with open(sys.argv[1], 'rb') as f: out(t(plistlib.load(f, fmt=plistlib.FMT_XML)))", {file.Path()});
    d->Value("pasted control", "abc");  // what the file can carry
    // VariantText uses the same notation as kRender's t(). The two strings are equal only if both
    // sides list the same keys in the same order with the same values.
    EXPECT_EQ(QString::fromUtf8(theirs), VariantText(d));
}

// plistlib writes with sort_keys=False, so the file keeps the dict's order. It also prints
// t(value) as the expected text. -2**63 and 2**63 - 1 are the 64-bit integer limits.
TEST(PlistInterop, WeReadPlistlibsFileIntoTheSameValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath("theirs.plist");
    const QByteArray theirs = runPython(R"(
value = {
    'EmailAddress': 'info@pendrake.example', 'BodyString': '', 'SubjectOn': True, 'BodyOn': False,
    'text': 'Gr\u00fc\u00dfe \U0001F600 <&> "q"', 'blank': '  \t ', 'lines': 'one\ntwo',
    'int': -2**63, 'max': 2**63 - 1, 'real': 0.1, 'date': datetime.datetime(1999, 12, 31, 23, 59, 59),
    'data': bytes(range(0, 256, 3)), 'nested': {'a': [1, 'two', {'b': False}], 'e': {}}, 'list': [],
}
with open(sys.argv[1], 'wb') as f: plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=False)
out(t(value))
)",
                                         {path});
    // Empty output means the python side failed, so the check stops before comparing.
    ASSERT_FALSE(theirs.isEmpty());
    auto d = framework::NewDictionary();
    ASSERT_TRUE(XMLDictionary::LoadXML(d, framework::FolderItem(path)));
    EXPECT_EQ(VariantText(d), QString::fromUtf8(theirs));
}
