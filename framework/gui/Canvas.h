#pragma once
#include <QWidget>
#include <functional>

#include "framework/gui/MouseReporting.h"
#include "framework/gui/Picture.h"

class QPainter;

namespace framework {

// A drawing surface: its backdrop picture first, then whatever its paint handler draws.
// It takes no keyboard focus and paints no background of its own.
class Canvas : public MouseReporting<QWidget> {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    void SetBackdrop(PicturePtr picture);
    const PicturePtr& Backdrop() const { return backdrop_; }

    std::function<void(QPainter& g)> onPaint;

    void DropHandlers() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PicturePtr backdrop_;
};

}  // namespace framework
