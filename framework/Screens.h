#pragma once
#include <QList>
#include <functional>

namespace framework {

struct ScreenInfo {
    int width = 0;
    int height = 0;
    int colorDepth = 0;  // bits per pixel
};

// Where the screen queries get their list. The desktop's list comes from the GUI side
// (UseDesktopScreens, framework/gui/Screens.h); tests install a fixed list. Until a provider is
// installed there are no screens, so window-free code never needs a display.
using ScreenProvider = std::function<QList<ScreenInfo>()>;
// Installs the provider and returns the one it replaces.
ScreenProvider SetScreenProvider(ScreenProvider provider);

// Number of screens, asked afresh at each call.
int ScreenCount();
// Screen `index`, counted from 0; an index out of range gives an all-zero screen.
ScreenInfo Screen(int index);

}  // namespace framework
