#pragma once
#include <QLabel>
#include <functional>

namespace framework {

// A one-line label that shows its text as plain text and reports the mouse.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void SetUnderline(bool underline);

    std::function<bool(int x, int y)> onMouseDown;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace framework
