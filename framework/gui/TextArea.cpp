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

void TextArea::SetHideSelection(bool on) {
    hideSelection_ = on;
    if (on) {
        KeepSelectionHidden();
    } else {
        QPalette palette = this->palette();
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setBrush(QPalette::Inactive, role, palette.brush(QPalette::Active, role));
        setPalette(palette);
    }
}

// Without the focus, the selection is drawn with the inactive colours; a clear highlight and the
// text's own colour make it invisible. Reapplied whenever the palette changes (the text colour
// follows the body option and the appearance).
void TextArea::KeepSelectionHidden() {
    QPalette palette = this->palette();
    const QBrush text = palette.brush(QPalette::Inactive, QPalette::Text);
    if (palette.brush(QPalette::Inactive, QPalette::Highlight).color().alpha() == 0 &&
        palette.brush(QPalette::Inactive, QPalette::HighlightedText) == text)
        return;
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, QColor(Qt::transparent));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText, text);
    setPalette(palette);
}

void TextArea::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && hideSelection_) KeepSelectionHidden();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    emit LostFocus();
}

}  // namespace framework
