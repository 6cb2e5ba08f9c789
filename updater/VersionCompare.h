#pragma once
#include <QString>
#include <QStringList>

// Whether a published version text is newer than the running one, by the program's token
// rules: digit runs compare by value, runs of other characters as text, and every "." is a
// token of its own. Kinds rank number above dot above letters when two tokens differ in kind.
namespace VersionCompare {

inline constexpr int KindNumber = 1;
inline constexpr int KindLetters = 2;
inline constexpr int KindDot = 3;

// The kind of one character or of one whole token. A run of two or more zeros ("00") and the
// empty text count as letters.
int getCharType(const QString& text);

// Empties parts, then appends the tokens of version; an empty version gives one empty token.
void splitVersion(const QString& version, QStringList& parts);

// True when newVersion is newer than runningVersion. Neither text is changed before the
// comparison; the caller lower-cases the running version.
bool compareVersion(const QString& newVersion, const QString& runningVersion);

// The value of the ASCII digits a text starts with, clamped at the 64-bit limit; 0 when it
// starts with none.
qint64 LeadingNumber(const QString& text);

}  // namespace VersionCompare
