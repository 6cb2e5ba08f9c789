#pragma once
#include <QtGlobal>

namespace framework {

// An opaque 24-bit colour as 0xRRGGBB (higher bits are kept as given).
struct Color {
    quint32 value = 0;
    bool operator==(const Color& other) const { return value == other.value; }
};

}  // namespace framework
