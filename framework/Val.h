#pragma once
#include <QString>
#include <QtGlobal>

namespace framework {

// The number at the start of a text: leading blanks and line ends skipped, an optional sign,
// digits with an optional fraction and exponent. Whatever follows is ignored; a text that
// starts with no number gives 0. Too large a number gives an infinity.
double Val(const QString& text);

// The same prefix as a whole number, cut toward zero. The integer digits are taken exactly,
// without a detour through floating point, and saturate at the 64-bit limits.
qint64 IntegerVal(const QString& text);

}  // namespace framework
