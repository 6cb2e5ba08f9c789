#pragma once
#include <QByteArray>

namespace framework {

// Standard Base64. A positive lineWidth breaks the text into lines of at most that many
// characters, joined by CR LF.
QByteArray EncodeBase64(const QByteArray& data, int lineWidth = 0);
// Skips everything outside the Base64 alphabet (line ends, tabs, blanks of a layout).
QByteArray DecodeBase64(const QByteArray& text);

}  // namespace framework
