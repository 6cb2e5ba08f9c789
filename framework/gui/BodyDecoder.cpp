#include "framework/gui/BodyDecoder.h"

#include <QList>

#include <algorithm>
#include <climits>

#include <zlib.h>

namespace framework {

struct BodyDecoder::Inflater {
    explicit Inflater(bool gzip) : gzip(gzip) {
        // 32 added: zlib reads the gzip or zlib header itself.
        ready = inflateInit2(&z, MAX_WBITS + 32) == Z_OK;
    }
    ~Inflater() {
        if (ready) inflateEnd(&z);
    }
    z_stream z{};
    bool gzip;
    bool ready = false;
    bool ended = false;  // the stream reached its end and nothing has followed yet
};

BodyDecoder::BodyDecoder(QByteArrayView contentEncoding, qint64 maxBytes) : maxBytes_(maxBytes) {
    QList<QByteArray> codings;
    for (const QByteArray& token : contentEncoding.toByteArray().split(',')) {
        const QByteArray coding = token.trimmed().toLower();
        if (!coding.isEmpty() && coding != "identity") codings.append(coding);
    }
    if (codings.isEmpty()) return;
    // The request offers gzip and deflate, one at a time; a server that sends anything else
    // sends a body this side cannot read.
    if (codings.size() == 1 && (codings[0] == "gzip" || codings[0] == "x-gzip" || codings[0] == "deflate")) {
        inflater_ = std::make_unique<Inflater>(codings[0] != "deflate");
        if (inflater_->ready) return;
    }
    state_ = State::Undecodable;
}

BodyDecoder::~BodyDecoder() = default;

BodyDecoder::State BodyDecoder::Feed(QByteArrayView encoded) {
    if (state_ != State::Ok) return state_;
    fedBytes_ += encoded.size();
    if (fedBytes_ > maxBytes_)
        state_ = State::TooLarge;
    else if (inflater_)
        state_ = Inflate(encoded);
    else
        body_.append(encoded);
    return state_;
}

BodyDecoder::State BodyDecoder::Finish() {
    // An empty body has nothing to decode (a 204 may still name an encoding).
    if (state_ == State::Ok && inflater_ && fedBytes_ > 0 && !inflater_->ended) state_ = State::Undecodable;
    return state_;
}

BodyDecoder::State BodyDecoder::Inflate(QByteArrayView encoded) {
    z_stream& z = inflater_->z;
    const auto* next = reinterpret_cast<const Bytef*>(encoded.data());
    qsizetype left = encoded.size();
    char out[16 * 1024];
    while (left > 0) {
        if (inflater_->ended) {
            // gzip members may follow one another; a zlib stream stands alone.
            if (!inflater_->gzip || inflateReset(&z) != Z_OK) return State::Undecodable;
            inflater_->ended = false;
        }
        const uInt chunk = uInt(std::min<qsizetype>(left, INT_MAX));
        z.next_in = const_cast<Bytef*>(next);
        z.avail_in = chunk;
        int rc;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = sizeof out;
            rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return State::Undecodable;
            const qsizetype produced = qsizetype(sizeof out - z.avail_out);
            if (body_.size() + produced > maxBytes_) return State::TooLarge;
            body_.append(out, produced);
        } while (rc == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
        // Without progress on input that is there, the next round would not get further.
        if (rc == Z_BUF_ERROR && z.avail_in > 0) return State::Undecodable;
        if (rc == Z_STREAM_END) inflater_->ended = true;
        const qsizetype consumed = qsizetype(chunk - z.avail_in);
        next += consumed;
        left -= consumed;
    }
    return State::Ok;
}

}  // namespace framework
