#pragma once
#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <utility>

namespace framework {

// Undoes an HTTP body's Content-Encoding (none, gzip or deflate) as the bytes arrive, and knows
// whether the encoded stream ended where it should. Qt's own decoding hands over a body whose
// compressed stream was cut short as if it were whole, so the socket asks for the raw bytes and
// decodes them here. Neither the bytes fed nor the decoded body may pass maxBytes: a small
// compressed file that unpacks to a huge one is stopped there.
class BodyDecoder {
public:
    enum class State { Ok, Undecodable, TooLarge };

    // contentEncoding is the header's value; anything but gzip, deflate or identity is undecodable.
    BodyDecoder(QByteArrayView contentEncoding, qint64 maxBytes);
    ~BodyDecoder();
    BodyDecoder(const BodyDecoder&) = delete;
    BodyDecoder& operator=(const BodyDecoder&) = delete;

    State Feed(QByteArrayView encoded);
    // After the last bytes: Undecodable when the encoded stream stopped before its end.
    State Finish();
    QByteArray TakeBody() { return std::exchange(body_, QByteArray()); }

private:
    struct Inflater;
    State Inflate(QByteArrayView encoded);

    std::unique_ptr<Inflater> inflater_;  // null for a body without encoding
    QByteArray body_;
    qint64 maxBytes_;
    qint64 fedBytes_ = 0;
    State state_ = State::Ok;
};

}  // namespace framework
