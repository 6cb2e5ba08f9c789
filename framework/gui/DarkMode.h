#pragma once
#include <optional>

namespace framework {

// True when the desktop's window colour is darker than mid grey. Asked afresh at every call.
bool IsDarkMode();

// Tests force an answer; std::nullopt asks the desktop again.
void SetDarkModeForTesting(std::optional<bool> dark);

}  // namespace framework
