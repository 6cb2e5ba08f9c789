#include "framework/Val.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace framework {

namespace {

struct NumberPrefix {
    bool negative = false;
    std::string intDigits;  // without sign
    std::string fraction;
    std::string expDigits;
    std::string text;       // the whole prefix, ready for from_chars (no leading '+')
    bool hasExponent = false;
    bool exponentNegative = false;
    bool found = false;
};

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

NumberPrefix scan(const QString& s) {
    NumberPrefix p;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t') || s[i] == QLatin1Char('\r') ||
                     s[i] == QLatin1Char('\n')))
        ++i;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        p.negative = s[i] == QLatin1Char('-');
        ++i;
    }
    if (p.negative) p.text += '-';
    while (i < n && isDigit(s[i])) {
        p.intDigits += static_cast<char>(s[i].unicode());
        ++i;
    }
    p.text += p.intDigits;
    if (i < n && s[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        while (j < n && isDigit(s[j])) p.fraction += static_cast<char>(s[j++].unicode());
        if (!p.fraction.empty() || !p.intDigits.empty()) {
            p.text += '.';
            p.text += p.fraction;
            i = j;
        }
    }
    p.found = !p.intDigits.empty() || !p.fraction.empty();
    if (!p.found) return p;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) expNegative = s[j++] == QLatin1Char('-');
        std::string expDigits;
        while (j < n && isDigit(s[j])) expDigits += static_cast<char>(s[j++].unicode());
        if (!expDigits.empty()) {
            p.hasExponent = true;
            p.exponentNegative = expNegative;
            p.expDigits = expDigits;
            p.text += expNegative ? "e-" : "e";
            p.text += expDigits;
        }
    }
    return p;
}

// The power of ten of the first significant digit. Past the range of a double its sign says
// which way the number left it: many digits before the point overflow even with a negative
// exponent, many zeros after it underflow even with a positive one.
qint64 decimalMagnitude(const NumberPrefix& p) {
    qint64 e = 0;
    for (const char c : p.expDigits) e = std::min<qint64>(e * 10 + (c - '0'), 1'000'000'000);
    if (p.exponentNegative) e = -e;
    const size_t lead = p.intDigits.find_first_not_of('0');
    if (lead != std::string::npos) return e + static_cast<qint64>(p.intDigits.size() - lead) - 1;
    const size_t first = p.fraction.find_first_not_of('0');
    return first == std::string::npos ? 0 : e - static_cast<qint64>(first) - 1;
}

double toDouble(const NumberPrefix& p) {
    if (!p.found) return 0.0;
    double d = 0.0;
    const auto r = std::from_chars(p.text.data(), p.text.data() + p.text.size(), d);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small gives zero, too large an infinity, each with the text's sign.
        const bool huge = decimalMagnitude(p) > 0;
        d = huge ? std::numeric_limits<double>::infinity() : 0.0;
        if (p.negative) d = -d;
    }
    return d;
}

}  // namespace

double Val(const QString& text) {
    return toDouble(scan(text));
}

qint64 IntegerVal(const QString& text) {
    const NumberPrefix p = scan(text);
    if (!p.found) return 0;
    if (p.hasExponent) {
        const double d = std::trunc(toDouble(p));
        if (std::isnan(d)) return 0;
        if (d >= 9223372036854775807.0) return std::numeric_limits<qint64>::max();
        if (d <= -9223372036854775808.0) return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(d);
    }
    // Accumulate toward the sign so the most negative value needs no special case.
    constexpr qint64 maxV = std::numeric_limits<qint64>::max();
    constexpr qint64 minV = std::numeric_limits<qint64>::min();
    qint64 v = 0;
    for (const char c : p.intDigits) {
        const int digit = c - '0';
        if (p.negative) {
            if (v < (minV + digit) / 10) return minV;
            v = v * 10 - digit;
        } else {
            if (v > (maxV - digit) / 10) return maxV;
            v = v * 10 + digit;
        }
    }
    return v;
}

}  // namespace framework
