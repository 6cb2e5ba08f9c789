#pragma once
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

namespace framework {

// Hands an http, https or mailto address to the desktop's default handler (browser or mail
// program), never through a shell. The text is made into a valid URL first (see UrlForDesktop);
// any other text is dropped. Nothing is reported back.
void ShowURL(const QString& text);

// Tests catch the hand-off: the sink receives every text given to ShowURL and the URL made of
// it (an invalid QUrl when the text was refused), and the desktop is not called.
using ShowURLSink = std::function<void(const QString& text, const QUrl& url)>;
ShowURLSink SetShowURLSink(ShowURLSink sink);  // returns the sink it replaces

// Records every ShowURL call while it lives.
class ShowURLRecorder {
public:
    ShowURLRecorder();
    ~ShowURLRecorder();
    ShowURLRecorder(const ShowURLRecorder&) = delete;
    ShowURLRecorder& operator=(const ShowURLRecorder&) = delete;

    QList<QString> texts;
    QList<QUrl> urls;

private:
    ShowURLSink previous_;
};

}  // namespace framework
