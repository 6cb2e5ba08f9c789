#pragma once
#include <QStringList>
#include <functional>

namespace framework {

// A modal box that shows text as written (never as markup) and returns once the user has
// closed it.
void ShowMessageBox(const QString& text);

// Tests catch the box: the sink receives the text, and nothing is shown.
using MessageBoxSink = std::function<void(const QString& text)>;
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);  // returns the sink it replaces

// Records every box while it lives.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    QStringList texts;

private:
    MessageBoxSink previous_;
};

}  // namespace framework
