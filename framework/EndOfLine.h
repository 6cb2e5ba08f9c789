#pragma once
#include <QString>

namespace framework {

// The line end of the program's composed texts and mails.
inline QString EndOfLine() { return QStringLiteral("\r\n"); }

}  // namespace framework
