// Replays the fuzzer's crash-free corpus, so every input it ever found stays covered.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "tests/fuzz/XmlDictionaryFuzz.h"

// Finds corpus/xmldictionary next to this source file through __FILE__, so the test needs the
// source tree at run time. An empty folder fails, so the test cannot pass without checking
// anything.
TEST(XmlDictionaryCorpus, EveryInputReadsAndRoundTrips) {
    const QDir corpus(QFileInfo(QStringLiteral(__FILE__)).dir().filePath("corpus/xmldictionary"));
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // A round-trip mismatch calls std::abort, which ends the whole test binary instead of
        // failing through gtest.
        FuzzXmlDictionaryRead(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    }
}
