#pragma once
#include <QString>

namespace framework {
class Window;
}

// The main window as the application core reaches it. The window lives in a higher folder;
// this header keeps the core from including it, and the window's folder supplies the bodies.
namespace MainWindow {

// The open main window, or a new one, built and opened.
framework::Window* Instance();
// The open main window, or null; never builds one.
framework::Window* Find();
// Writes text into the status line of the main window (built when none is open) and starts
// the timer that empties it again.
void SetInfoLine(const QString& text);
// Re-applies the colours and icons of the current appearance.
void UpdateItems();

}  // namespace MainWindow
