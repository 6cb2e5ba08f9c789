#pragma once
#include <QWidget>

namespace framework {

// A titled frame around other controls. The frame line runs through the middle of the title,
// so controls placed just below the title sit inside the frame.
class GroupBox : public QWidget {
    Q_OBJECT
public:
    explicit GroupBox(const QString& title = QString(), QWidget* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

}  // namespace framework
