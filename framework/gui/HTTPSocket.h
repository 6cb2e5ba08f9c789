#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace framework {

class BodyDecoder;

// An HTTP client for one request at a time. Get returns at once; the outcome arrives later
// through the event loop as exactly one of two events:
// - Event_PageReceived for every answer that carries an HTTP status, 404 and 500 included,
//   with the status and the whole (decoded) body;
// - Event_Error for a failure without a status (refused or dropped connection, name not found,
//   TLS failure, time-out, refused redirect, body over the cap, unsupported address) and for a
//   body that was cut short or could not be decoded, whatever the status line said; with a
//   non-zero code that is never 102.
// Certificates are verified. At most five redirects are followed, never from https to http,
// and only to http or https. A new Get or Close abandons the request under way without a
// word. A socket whose parent is a Window stops for good when that window closes.
class HTTPSocket : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    // Error codes of the socket's own failures; transport failures keep Qt's numbers.
    static constexpr int ErrorTimedOut = 4;         // no complete answer in time
    static constexpr int ErrorRedirectRefused = 11; // from https down to http
    static constexpr int ErrorTooManyRedirects = 10;
    static constexpr int ErrorBodyTooLarge = 299;
    static constexpr int ErrorUnsupportedAddress = 301;  // not http or https, also as a redirect target
    static constexpr int ErrorBodyUndecodable = 399;     // cut short or not in a readable encoding

    static constexpr int DefaultTimeoutMs = 30000;
    static constexpr qint64 MaxBodyBytes = 1024 * 1024;
    static constexpr int MaxRedirects = 5;

    explicit HTTPSocket(QObject* parent = nullptr);
    ~HTTPSocket() override;

    void Get(const QString& url);
    void Close();

    bool IsBusy() const { return reply_ != nullptr; }
    // Counts Get and Close calls, so a handler can tell that a newer request took over while
    // it waited (for example behind a modal box).
    quint64 RequestSerial() const { return serial_; }

    // The time-out new sockets start with; tests shorten it.
    static void SetDefaultTimeoutMsForTesting(int ms);

protected:
    virtual void Event_PageReceived(const QString& url, int status, const Headers& headers,
                                    const QByteArray& content);
    virtual void Event_Error(int code);

private:
    void Abandon();
    void Fail(int code);
    void ReplyFinished();
    void ReadBody();

    QNetworkAccessManager* manager_ = nullptr;
    QNetworkReply* reply_ = nullptr;  // the request under way; detached before it is deleted
    QTimer deadline_;
    std::unique_ptr<BodyDecoder> decoder_;  // the answer's body so far, decoded
    QString url_;
    int timeoutMs_;
    quint64 serial_ = 0;
    bool stopped_ = false;
};

}  // namespace framework
