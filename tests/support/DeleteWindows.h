#pragma once
// Ends a widget test the hard way for the layer: every open window is deleted while it is the
// active window and its field holds the keyboard focus, so the focus-out that the deletion sends
// meets the window's teardown in every widget test.
#include <QTest>

#include "framework/gui/Window.h"

namespace testsupport {

inline void DeleteOpenWindows() {
    for (framework::Window* window : framework::Window::OpenWindows()) {
        if (window->isVisible()) {
            window->activateWindow();
            if (QTest::qWaitForWindowActive(window, 2000)) {
                if (QWidget* focus = window->focusWidget()) focus->setFocus();
            }
        }
        delete window;
    }
}

}  // namespace testsupport
