#include "framework/gui/TextArea.h"

namespace framework {

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &TextArea::ContentsChanged);
}

TextArea::~TextArea() {
    // The editor's own teardown may still report a change; this part of the object is gone then.
    disconnect(this, &QPlainTextEdit::textChanged, this, &TextArea::ContentsChanged);
}

QString TextArea::Text() const {
    // toPlainText() would turn no-break spaces into blanks.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void TextArea::SetText(const QString& text) {
    if (text == last_) return;
    setting_ = true;
    setPlainText(text);
    setting_ = false;
    ContentsChanged();
}

void TextArea::ContentsChanged() {
    if (setting_) return;
    QString now = Text();
    if (now == last_) return;
    last_ = std::move(now);
    emit TextChange();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    emit LostFocus();
}

}  // namespace framework
