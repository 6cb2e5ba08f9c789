#pragma once
// A small HTTP/1.1 server on 127.0.0.1 inside the test process. Each path gets a canned
// behaviour: a response, an at-once close, silence until the test releases it, or an answer
// that trickles out a byte at a time.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class LocalHttpServer : public QObject {
public:
    // With a TLS configuration it speaks https.
    explicit LocalHttpServer(const QSslConfiguration* tls = nullptr) {
        if (tls) {
            auto* secure = new QSslServer(this);
            secure->setSslConfiguration(*tls);
            server_ = secure;
        } else {
            server_ = new QTcpServer(this);
        }
        server_->listen(QHostAddress::LocalHost, 0);
        QObject::connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = server_->nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { Read(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    QString Url(const QString& path) const {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(qobject_cast<QSslServer*>(server_) ? "https" : "http")
            .arg(server_->serverPort())
            .arg(path);
    }

    // A complete answer with Content-Length; extra header lines end in "\r\n".
    void Respond(const QString& path, int status, const QByteArray& body, const QByteArray& headers = {}) {
        Raw(path, "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/xml\r\n" + headers +
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    }
    void Redirect(const QString& path, const QByteArray& location) {
        Respond(path, 302, QByteArray(), "Location: " + location + "\r\n");
    }
    // Sent as it stands, then the connection closes.
    void Raw(const QString& path, const QByteArray& bytes) { routes_[path] = {Route::Send, bytes, {}, 0}; }
    void CloseAtOnce(const QString& path) { routes_[path] = {Route::Close, {}, {}, 0}; }
    // Sends head at once, then body one byte every intervalMs, then closes.
    void Trickle(const QString& path, const QByteArray& head, const QByteArray& body, int intervalMs) {
        routes_[path] = {Route::Trickle, head, body, intervalMs};
    }
    // Holds the request until Release sends the given answer.
    void Hold(const QString& path) { routes_[path] = {Route::Hold, {}, {}, 0}; }
    void Release(const QByteArray& bytes) {
        for (const QPointer<QTcpSocket>& s : std::as_const(held_))
            if (s) Send(s, bytes);
        held_.clear();
    }

    int Requests(const QString& path) const { return counts_.value(path); }
    int HeldCount() const { return held_.size(); }

private:
    struct Route {
        enum Kind { Send, Close, Hold, Trickle };
        Kind kind = Send;
        QByteArray bytes;
        QByteArray trickled;
        int intervalMs = 0;
    };

    void Read(QTcpSocket* s) {
        QByteArray& buffer = buffers_[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffers_.remove(s);
        const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
        ++counts_[path];
        const auto it = routes_.constFind(path);
        if (it == routes_.constEnd()) {
            Send(s, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else if (it->kind == Route::Close) {
            s->abort();
            s->deleteLater();
        } else if (it->kind == Route::Hold) {
            held_.append(s);
        } else if (it->kind == Route::Trickle) {
            s->write(it->bytes);
            // Owned by the connection, so it stops when the client goes away.
            auto* timer = new QTimer(s);
            QObject::connect(timer, &QTimer::timeout, s, [s, timer, rest = it->trickled]() mutable {
                if (rest.isEmpty()) {
                    timer->stop();
                    s->disconnectFromHost();
                    return;
                }
                s->write(rest.left(1));
                rest.remove(0, 1);
            });
            timer->start(it->intervalMs);
        } else {
            Send(s, it->bytes);
        }
    }
    static void Send(QTcpSocket* s, const QByteArray& bytes) {
        s->write(bytes);
        s->disconnectFromHost();
    }

    QTcpServer* server_;
    QHash<QString, Route> routes_;
    QHash<QString, int> counts_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<QPointer<QTcpSocket>> held_;
};

// Runs the event loop until done() holds or the time is up; returns done().
template <class Done>
bool RunUntil(Done done, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Runs the event loop for a while, for checks that something does not happen.
inline void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
}
