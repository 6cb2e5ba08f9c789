#pragma once
#include <QPointer>

#include "framework/gui/Window.h"
#include "updater/gui/VersionCheckSocket.h"

// A release-check socket placed on a window: the window owns it, it stops when the window
// closes, and it keeps only a weak link back to its window and the control index.
class WindowOwnedVersionCheckSocket : public VersionCheckSocket {
    Q_OBJECT
public:
    explicit WindowOwnedVersionCheckSocket(framework::Window* owner);

    qint64 Index = 0;

    void _SetWindow(framework::Window* window) { ownerWindow = window; }
    // Null when never set or when the window is gone.
    framework::Window* Window() const { return ownerWindow.data(); }
    qint64 _Index() const { return Index; }
    void _SetIndex(qint64 index) { Index = index; }

private:
    QPointer<framework::Window> ownerWindow;
};
