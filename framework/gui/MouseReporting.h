#pragma once
#include <QEnterEvent>
#include <QMouseEvent>
#include <functional>

#include "framework/gui/BoundHandlers.h"

namespace framework {

// Hands a control's mouse-down, enter and exit to the handlers the window binds. A mouse-down
// that has a handler is taken by the control; without one the widget's own handling applies.
template <class Base>
class MouseReporting : public Base, public BoundHandlers {
public:
    using Base::Base;

    void DropHandlers() override {
        onMouseDown = nullptr;
        onMouseEnter = nullptr;
        onMouseExit = nullptr;
    }

    std::function<bool(int x, int y)> onMouseDown;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (onMouseDown) {
            const QPoint p = event->position().toPoint();
            onMouseDown(p.x(), p.y());
            event->accept();
            return;
        }
        Base::mousePressEvent(event);
    }
    void enterEvent(QEnterEvent* event) override {
        Base::enterEvent(event);
        if (onMouseEnter) onMouseEnter();
    }
    void leaveEvent(QEvent* event) override {
        Base::leaveEvent(event);
        if (onMouseExit) onMouseExit();
    }
};

}  // namespace framework
