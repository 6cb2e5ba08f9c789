#include "framework/Date.h"

namespace framework {

namespace {
const QDateTime& epoch() {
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

}  // namespace framework
