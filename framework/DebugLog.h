#pragma once
#include <QString>
#include <QStringList>

namespace framework {

// The program's debug log: one line per message on stderr, never shown to the user.
void DebugLog(const QString& message);

// While one exists, messages go to it instead of stderr (tests read them back). Nests: the
// newest capture gets the lines, and the one before it is back in place when it ends.
class DebugLogCapture {
public:
    DebugLogCapture();
    ~DebugLogCapture();
    DebugLogCapture(const DebugLogCapture&) = delete;
    DebugLogCapture& operator=(const DebugLogCapture&) = delete;

    const QStringList& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    friend void DebugLog(const QString& message);
    QStringList lines_;
    DebugLogCapture* previous_ = nullptr;
};

}  // namespace framework
