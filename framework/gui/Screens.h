#pragma once
#include "framework/Screens.h"

namespace framework {

// The screens the desktop reports now: size in device-independent pixels and colour depth.
QList<ScreenInfo> DesktopScreens();

// Makes the screen queries answer from the desktop. The application calls it once at start.
void UseDesktopScreens();

}  // namespace framework
