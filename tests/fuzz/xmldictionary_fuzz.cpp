// libFuzzer target for the property-list reader (built with -DOBRELIX_FUZZ=ON and clang; see
// scripts/fuzz.sh).
#include "tests/fuzz/XmlDictionaryFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzXmlDictionaryRead(data, size);
    return 0;
}
