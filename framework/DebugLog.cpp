#include "framework/DebugLog.h"

#include <cstdio>

namespace framework {

namespace {
DebugLogCapture* g_capture = nullptr;
}

void DebugLog(const QString& message) {
    if (g_capture) {
        g_capture->lines_.append(message);
        return;
    }
    // A path or text with a line break in it must still make exactly one line.
    QString line = message;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

DebugLogCapture::DebugLogCapture() : previous_(g_capture) { g_capture = this; }

DebugLogCapture::~DebugLogCapture() { g_capture = previous_; }

}  // namespace framework
