/*
 * Shows text in a plain-text modal box over the active window, unless a sink is installed, which
 * then gets the text and nothing is shown. MessageBoxRecorder installs a recording sink for its
 * lifetime and puts back the one it replaced.
 */
#include "framework/gui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace framework {

namespace {
MessageBoxSink& sink() {
    static MessageBoxSink s;
    return s;
}
}  // namespace

void ShowMessageBox(const QString& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// Handing back the old sink lets recorders nest, as long as each is destroyed in reverse order of
// creation.
MessageBoxSink SetMessageBoxSink(MessageBoxSink s) { return std::exchange(sink(), std::move(s)); }

MessageBoxRecorder::MessageBoxRecorder()
    : previous_(SetMessageBoxSink([this](const QString& text) { texts.append(text); })) {}

MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxSink(std::move(previous_)); }

}  // namespace framework
