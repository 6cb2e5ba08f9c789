#include "framework/gui/HTTPSocket.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "framework/gui/BodyDecoder.h"
#include "framework/gui/Window.h"

namespace framework {

namespace {

static_assert(HTTPSocket::ErrorTimedOut == QNetworkReply::TimeoutError);
static_assert(HTTPSocket::ErrorTooManyRedirects == QNetworkReply::TooManyRedirectsError);
static_assert(HTTPSocket::ErrorRedirectRefused == QNetworkReply::InsecureRedirectError);
static_assert(HTTPSocket::ErrorBodyTooLarge == QNetworkReply::UnknownContentError);
static_assert(HTTPSocket::ErrorUnsupportedAddress == QNetworkReply::ProtocolUnknownError);
static_assert(HTTPSocket::ErrorBodyUndecodable == QNetworkReply::ProtocolFailure);

int& defaultTimeoutMs() {
    static int ms = HTTPSocket::DefaultTimeoutMs;
    return ms;
}

bool isWebScheme(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// Qt reports an HTTP status it does not like (4xx, 5xx) as an error of these two ranges, or
// as one of the two codes it gives 400, 418 and 407; the answer itself arrived whole. Below 400
// such a code never comes from the status.
bool isStatusError(int status, QNetworkReply::NetworkError e) {
    if (status < 400) return false;
    return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError) ||
           (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError) ||
           e == QNetworkReply::ProtocolInvalidOperationError || e == QNetworkReply::ProxyAuthenticationRequiredError;
}

}  // namespace

HTTPSocket::HTTPSocket(QObject* parent)
    : QObject(parent), timeoutMs_(defaultTimeoutMs()) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { Fail(ErrorTimedOut); });
    // Like its timers, a window's socket falls silent the moment the window closes.
    if (auto* window = qobject_cast<Window*>(parent))
        connect(window, &Window::Closing, this, [this] {
            stopped_ = true;
            Close();
        });
}

HTTPSocket::~HTTPSocket() { Abandon(); }

void HTTPSocket::SetDefaultTimeoutMsForTesting(int ms) { defaultTimeoutMs() = ms > 0 ? ms : DefaultTimeoutMs; }

void HTTPSocket::Get(const QString& address) {
    Abandon();
    const quint64 serial = ++serial_;
    if (stopped_) return;
    url_ = address;

    const QUrl url(address);
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty()) {
        // Reported later, like every other outcome, unless a newer request takes over first.
        QTimer::singleShot(0, this, [this, serial] {
            if (serial_ == serial && !stopped_) Event_Error(ErrorUnsupportedAddress);
        });
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Qt follows only http and https targets (anything else ends in ErrorUnsupportedAddress)
    // and refuses https to http (ErrorRedirectRefused).
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // Naming the encodings ourselves keeps Qt from decoding the body: its decoder passes a
    // compressed stream that was cut short as a whole answer. BodyDecoder does it instead.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    // Made at the first request: the main window owns a socket from its opening on, and the
    // network stack's set-up would otherwise lengthen every start-up.
    if (!manager_) manager_ = new QNetworkAccessManager(this);
    QNetworkReply* reply = manager_->get(request);
    reply_ = reply;

    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxBodyBytes) Fail(ErrorBodyTooLarge);
    });
    connect(reply, &QNetworkReply::readyRead, this, &HTTPSocket::ReadBody);
    connect(reply, &QNetworkReply::finished, this, &HTTPSocket::ReplyFinished);
    deadline_.start(timeoutMs_);
}

void HTTPSocket::Close() {
    Abandon();
    ++serial_;
}

void HTTPSocket::Abandon() {
    deadline_.stop();
    decoder_.reset();
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void HTTPSocket::Fail(int code) {
    if (!reply_) return;
    Abandon();
    Event_Error(code);
}

void HTTPSocket::ReadBody() {
    if (!reply_) return;
    // Made at the first bytes: by then the headers are those of the final answer, not of a
    // redirect on the way.
    if (!decoder_) decoder_ = std::make_unique<BodyDecoder>(reply_->rawHeader("Content-Encoding"), MaxBodyBytes);
    const BodyDecoder::State state = decoder_->Feed(reply_->readAll());
    if (state == BodyDecoder::State::TooLarge) Fail(ErrorBodyTooLarge);
    else if (state == BodyDecoder::State::Undecodable) Fail(ErrorBodyUndecodable);
}

void HTTPSocket::ReplyFinished() {
    if (!reply_) return;
    ReadBody();
    QNetworkReply* reply = reply_;
    if (!reply) return;  // the body went over the cap or could not be decoded

    // Detach first: the handlers may start the next request or close the socket.
    reply_ = nullptr;
    deadline_.stop();
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    const std::unique_ptr<BodyDecoder> decoder = std::move(decoder_);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (status.isValid() && (error == QNetworkReply::NoError || isStatusError(status.toInt(), error))) {
        // The status line alone does not make a page: the body must have arrived whole.
        if (decoder && decoder->Finish() != BodyDecoder::State::Ok) {
            Event_Error(ErrorBodyUndecodable);
            return;
        }
        Event_PageReceived(url_, status.toInt(), reply->rawHeaderPairs(), decoder ? decoder->TakeBody() : QByteArray());
        return;
    }
    int code = error == QNetworkReply::NoError ? int(QNetworkReply::UnknownNetworkError) : int(error);
    // 102 means "ignore" to the callers; a closed proxy connection is a closed connection.
    if (code == 102) code = QNetworkReply::RemoteHostClosedError;
    Event_Error(code);
}

void HTTPSocket::Event_PageReceived(const QString&, int, const Headers&, const QByteArray&) {}

void HTTPSocket::Event_Error(int) {}

}  // namespace framework
