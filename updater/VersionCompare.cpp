/*
 * Splits version texts into runs of digits, runs of other characters and single dots, then walks
 * two token lists side by side to decide whether the published one is newer. getCharType
 * classifies single characters while splitting and whole tokens while comparing. LeadingNumber
 * gives a digit run its value.
 */
#include "updater/VersionCompare.h"

#include <limits>

namespace VersionCompare {

namespace {

bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

qint64 LeadingNumber(const QString& text) {
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : text) {
        if (!isAsciiDigit(c.unicode())) break;
        const int digit = c.unicode() - u'0';
        // The value is checked against (max - digit) / 10 before each step, so
        // "99999999999999999999" stays at the 64-bit maximum instead of wrapping.
        value = value > (max - digit) / 10 ? max : value * 10 + digit;
    }
    return value;
}

int getCharType(const QString& text) {
    if (text == QLatin1String(".")) return KindDot;
    // "0" is checked on its own because its leading number is 0, which the next test would treat
    // as letters.
    if (text == QLatin1String("0")) return KindNumber;
    if (LeadingNumber(text) != 0) return KindNumber;
    return KindLetters;
}

void splitVersion(const QString& version, QStringList& parts) {
    parts.clear();
    // Code points, so a character outside the Basic Multilingual Plane is one character.
    const QList<uint> chars = version.toUcs4();
    if (chars.isEmpty()) {
        parts.append(QString());
        return;
    }
    auto text = [](uint c) { return QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1); };
    QString current = text(chars.front());
    int currentKind = getCharType(current);
    for (qsizetype i = 1; i < chars.size(); ++i) {
        const QString c = text(chars[i]);
        const int kind = getCharType(c);
        // A dot always ends the current token, so ".." becomes two dot tokens, while "12a" splits
        // into "12" and "a".
        if (kind != currentKind || currentKind == KindDot) {
            parts.append(current);
            current = c;
        } else {
            current += c;
        }
        currentKind = kind;
    }
    parts.append(current);
}

bool compareVersion(const QString& newVersion, const QString& runningVersion) {
    QStringList running, published;
    splitVersion(runningVersion, running);
    splitVersion(newVersion, published);
    const qsizetype common = std::min(running.size(), published.size());
    for (qsizetype i = 0; i < common; ++i) {
        const QString& a = running[i];
        const QString& b = published[i];
        const int ka = getCharType(a);
        const int kb = getCharType(b);
        if (ka == KindNumber && kb == KindNumber) {
            const qint64 va = LeadingNumber(a);
            const qint64 vb = LeadingNumber(b);
            if (va < vb) return true;
            if (va > vb) return false;
        } else if (ka == KindLetters && kb == KindLetters) {
            // b is compared with a, so a positive result means the published text sorts after the
            // running one: "beta" beats "alpha".
            const int r = QString::compare(b, a, Qt::CaseSensitive);
            if (r > 0) return true;
            if (r < 0) return false;
        } else if (ka != kb) {
            // Number ranks above dot, dot above letters.
            auto rank = [](int kind) { return kind == KindNumber ? 3 : kind == KindDot ? 2 : 1; };
            return rank(kb) > rank(ka);
        }
    }
    if (running.size() == published.size()) return false;
    // For "1.2" against "1.2.1", common is 3, and the extra token "." marks the longer published
    // version as newer.
    const QString& extra = running.size() > published.size() ? running[common] : published[common];
    // A longer version that goes on with a dot or a number is newer, one that goes on with
    // letters older. Only runs found inside "1234567890" count as numbers here.
    const bool goesOnAsNumber = extra == QLatin1String(".") || QStringLiteral("1234567890").contains(extra);
    if (goesOnAsNumber) return running.size() < published.size();
    return published.size() < running.size();
}

}  // namespace VersionCompare
