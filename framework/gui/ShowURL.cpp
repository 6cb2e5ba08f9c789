/*
 * Makes text into a URL through UrlForDesktop and opens a valid one on the desktop; an installed
 * sink gets text and URL instead. ShowURLRecorder collects both while it lives.
 */
#include "framework/gui/ShowURL.h"

#include "framework/Url.h"

#include <QDesktopServices>
#include <utility>

namespace framework {

namespace {
ShowURLSink& sink() {
    static ShowURLSink s;
    return s;
}
}  // namespace

void ShowURL(const QString& text) {
    const QUrl url = UrlForDesktop(text);
    // The sink sees every call, invalid URLs included, while the desktop only gets valid ones.
    if (sink()) {
        sink()(text, url);
        return;
    }
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

ShowURLSink SetShowURLSink(ShowURLSink s) { return std::exchange(sink(), std::move(s)); }

ShowURLRecorder::ShowURLRecorder()
    : previous_(SetShowURLSink([this](const QString& text, const QUrl& url) {
          texts.append(text);
          urls.append(url);
      })) {}

ShowURLRecorder::~ShowURLRecorder() { SetShowURLSink(std::move(previous_)); }

}  // namespace framework
