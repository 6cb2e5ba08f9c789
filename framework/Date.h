#pragma once
#include <QDateTime>
#include <QString>

namespace framework {

// A calendar moment on the program's own clock: TotalSeconds counts from 1 January 1904
// 00:00:00 and the fields read exactly what was set, with no time-zone or daylight-saving shift.
class Date {
public:
    Date();                                   // 1904-01-01 00:00:00
    static Date FromTotalSeconds(qint64 seconds);
    static Date FromDateTime(const QDateTime& dt);  // takes the wall-clock fields as they are

    qint64 TotalSeconds() const;
    void SetTotalSeconds(qint64 seconds);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    QDateTime ToDateTime() const;  // wall-clock fields, as UTC so nothing shifts them

    // "YYYY-MM-DD HH:MM:SS", every field zero-padded.
    QString SQLDateTime() const;
    // Reads "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD" (midnight); any other text, or a field out of
    // range, raises InvalidArgumentException.
    static Date FromSQLDateTime(const QString& text);

    bool operator==(const Date& other) const { return seconds_ == other.seconds_; }
    bool operator!=(const Date& other) const { return !(*this == other); }

private:
    qint64 seconds_ = 0;
};

}  // namespace framework
