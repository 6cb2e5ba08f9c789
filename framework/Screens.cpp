/*
 * Keeps one process-wide provider that each query calls afresh; with none installed, every query
 * sees an empty list.
 */
#include "framework/Screens.h"

#include <utility>

namespace framework {

namespace {
ScreenProvider& provider() {
    static ScreenProvider p;
    return p;
}

QList<ScreenInfo> screens() { return provider() ? provider()() : QList<ScreenInfo>{}; }
}  // namespace

ScreenProvider SetScreenProvider(ScreenProvider p) { return std::exchange(provider(), std::move(p)); }

int ScreenCount() { return static_cast<int>(screens().size()); }

ScreenInfo Screen(int index) {
    const auto list = screens();
    // Index 3 of a two-screen list gives the all-zero ScreenInfo.
    return index >= 0 && index < list.size() ? list[index] : ScreenInfo{};
}

}  // namespace framework
