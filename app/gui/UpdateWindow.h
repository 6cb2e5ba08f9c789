#pragma once
#include <QString>

namespace framework {
class Label;
class Window;
}  // namespace framework

// The update window as the application core reaches it. The window lives in a higher folder;
// this header keeps the core from including it, and the window's folder supplies the bodies.
namespace UpdateWindow {

// The update checker's caption of the Help menu's check command; builds no window.
QString CheckForUpdateCaption();

// Each call below builds and opens the window when none is open, which starts its own check.
framework::Window* Instance();
// The product-page address held by the window's socket.
QString ProductPageURL();
// The window's link to the product information.
framework::Label* ProduktInfoText();

}  // namespace UpdateWindow
