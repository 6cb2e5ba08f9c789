/*
 * Wraps Qt's Base64 codec. Encoding can break the output into CR LF lines, and decoding first
 * drops every byte outside the alphabet, so wrapped or laid-out text reads back.
 */
#include "framework/Base64.h"

namespace framework {

QByteArray EncodeBase64(const QByteArray& data, int lineWidth) {
    const QByteArray plain = data.toBase64();
    // Short text or no width needs no breaks.
    if (lineWidth <= 0 || plain.size() <= lineWidth) return plain;
    QByteArray out;
    // Reserves two extra bytes per full line. For example, 100 characters at width 76 reserve 102.
    out.reserve(plain.size() + plain.size() / lineWidth * 2);
    for (qsizetype at = 0; at < plain.size(); at += lineWidth) {
        if (at > 0) out += "\r\n";
        out += plain.mid(at, lineWidth);
    }
    return out;
}

QByteArray DecodeBase64(const QByteArray& text) {
    QByteArray clean;
    clean.reserve(text.size());
    // Keeping '=' lets padding reach fromBase64.
    for (const char c : text) {
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '+' || c == '/' || c == '=';
        if (alphabet) clean += c;
    }
    return QByteArray::fromBase64(clean);
}

}  // namespace framework
