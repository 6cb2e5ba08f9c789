#pragma once
#include <QLineEdit>

namespace framework {

// A one-line field without a length cap. Its text-change signal is QLineEdit::textChanged,
// which runs at once also when the program sets a different text; LostFocus comes from
// focus-out.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

signals:
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace framework
