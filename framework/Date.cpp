/*
 * Converts between a count of seconds since a fixed 1904 epoch and calendar fields, and reads and
 * writes the zero-padded SQL text form. All field reads rebuild a QDateTime from the count, so
 * nothing else is stored.
 */
#include "framework/Date.h"

#include <QRegularExpression>

#include "framework/Exceptions.h"

namespace framework {

namespace {
const QDateTime& epoch() {
    // A UTC epoch adds no zone or daylight shift. FromTotalSeconds(86400) lands one day past it,
    // so Day() reads 2.
    static const QDateTime e(QDate(1904, 1, 1), QTime(0, 0, 0), Qt::UTC);
    return e;
}
}  // namespace

Date::Date() = default;

Date Date::FromTotalSeconds(qint64 seconds) {
    Date d;
    d.seconds_ = seconds;
    return d;
}

Date Date::FromDateTime(const QDateTime& dt) {
    // Rebuilding the fields as UTC discards the source zone, so 10:00 local counts as 10:00.
    const QDateTime wall(dt.date(), dt.time(), Qt::UTC);
    return FromTotalSeconds(epoch().secsTo(wall));
}

qint64 Date::TotalSeconds() const { return seconds_; }
void Date::SetTotalSeconds(qint64 seconds) { seconds_ = seconds; }

QDateTime Date::ToDateTime() const { return epoch().addSecs(seconds_); }

int Date::Year() const { return ToDateTime().date().year(); }
int Date::Month() const { return ToDateTime().date().month(); }
int Date::Day() const { return ToDateTime().date().day(); }
int Date::Hour() const { return ToDateTime().time().hour(); }
int Date::Minute() const { return ToDateTime().time().minute(); }
int Date::Second() const { return ToDateTime().time().second(); }

QString Date::SQLDateTime() const {
    const QDateTime dt = ToDateTime();
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(dt.date().year(), 4, 10, QLatin1Char('0'))
        .arg(dt.date().month(), 2, 10, QLatin1Char('0'))
        .arg(dt.date().day(), 2, 10, QLatin1Char('0'))
        .arg(dt.time().hour(), 2, 10, QLatin1Char('0'))
        .arg(dt.time().minute(), 2, 10, QLatin1Char('0'))
        .arg(dt.time().second(), 2, 10, QLatin1Char('0'));
}

Date Date::FromSQLDateTime(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})(?: ([0-9]{2}):([0-9]{2}):([0-9]{2}))?$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) throw InvalidArgumentException("not an SQL date-time text");
    // The pattern allows only digits here, so toInt cannot fail, though values can still be out of
    // range.
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // An empty group 4 means the text gave only the date part, so the time is midnight.
    const QTime time = m.capturedLength(4) > 0
                           ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                           : QTime(0, 0, 0);
    // For example, month 13 or hour 25 passes the pattern but yields an invalid QDate or QTime.
    if (!date.isValid() || !time.isValid()) throw InvalidArgumentException("date or time out of range");
    return FromDateTime(QDateTime(date, time, Qt::UTC));
}

}  // namespace framework
