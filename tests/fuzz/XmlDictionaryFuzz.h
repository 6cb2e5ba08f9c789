#pragma once
// One fuzz input for the property-list reader, shared by the libFuzzer target and the test that
// replays its corpus. Besides surviving any input, what was read must survive round trips once
// written: the first write may normalise (characters XML forbids are dropped, so two keys can
// become one), but reading and writing that text again must give the same text.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "prefs/XMLDictionary.h"

inline void FuzzXmlDictionaryRead(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto dict = framework::NewDictionary();
    XMLDictionary::LoadXML(dict, input);

    const auto rewrite = [](const QByteArray& text, bool plist) {
        auto d = framework::NewDictionary();
        return XMLDictionary::LoadXML(d, text) ? XMLDictionary::ExportXMLString(d, plist, true) : QByteArray();
    };
    for (const bool plist : {true, false}) {
        const QByteArray once = rewrite(XMLDictionary::ExportXMLString(dict, plist, true), plist);
        const QByteArray twice = rewrite(once, plist);
        if (once.isEmpty() || twice != once) {
            std::fprintf(stderr, "round trip differs\n--- first\n%s\n--- second\n%s\n", once.constData(),
                         twice.constData());
            std::abort();
        }
    }
}
