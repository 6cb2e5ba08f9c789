/*
 * Reads the desktop's screens as ScreenInfo entries (width, height, depth) and installs that
 * reader as the screen provider.
 */
#include "framework/gui/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace framework {

QList<ScreenInfo> DesktopScreens() {
    QList<ScreenInfo> list;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        list.append({geometry.width(), geometry.height(), screen->depth()});
    }
    return list;
}

// The function itself is installed, so each query reads the screens anew.
void UseDesktopScreens() { SetScreenProvider(DesktopScreens); }

}  // namespace framework
