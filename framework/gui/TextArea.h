#pragma once
#include <QPlainTextEdit>

namespace framework {

// A multi-line plain-text field. TextChange runs once per real change of the text, at once,
// also when the program sets it; setting the same text again raises nothing. Text() hands the
// text over as typed (a no-break space stays one), with "\n" between lines.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    ~TextArea() override;

    QString Text() const;
    void SetText(const QString& text);

    // While on, a selection is only drawn while the field has the focus.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool on);

signals:
    void TextChange();
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ContentsChanged();
    void KeepSelectionHidden();

    QString last_;
    bool setting_ = false;
    bool hideSelection_ = false;
};

}  // namespace framework
