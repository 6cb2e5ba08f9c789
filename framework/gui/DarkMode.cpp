/*
 * Answers from the palette's window colour unless a test has forced the answer.
 */
#include "framework/gui/DarkMode.h"

#include <QGuiApplication>
#include <QPalette>

namespace framework {

namespace {
std::optional<bool>& forced() {
    static std::optional<bool> value;
    return value;
}
}  // namespace

bool IsDarkMode() {
    if (forced())
        return *forced();
    // Lightness runs 0 to 255; a window colour of lightness 40 counts as dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void SetDarkModeForTesting(std::optional<bool> dark) { forced() = dark; }

}  // namespace framework
