#pragma once
#include <QWidget>
#include <functional>

#include "framework/gui/Picture.h"

class QPainter;

namespace framework {

// A drawing surface: its backdrop picture first, then whatever its paint handler draws.
// It takes no keyboard focus and paints no background of its own.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    void SetBackdrop(PicturePtr picture);
    const PicturePtr& Backdrop() const { return backdrop_; }

    std::function<void(QPainter& g)> onPaint;
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PicturePtr backdrop_;
};

}  // namespace framework
