/*
 * Exposes the check-for-update caption and, through VersionsCheckWindow's instance, the update
 * window, its socket's product page address and its product info label.
 */
#include "app/gui/UpdateWindow.h"

#include "updater/UpdateLanguage.h"
#include "updater/gui/VersionsCheckWindow.h"

namespace UpdateWindow {

QString CheckForUpdateCaption() { return UpdateLanguage::langCheckForUpdate(); }

framework::Window* Instance() { return VersionsCheckWindow::Instance(); }

QString ProductPageURL() { return VersionsCheckWindow::Instance()->VersionSocket()->ProductPageURL(); }

framework::Label* ProduktInfoText() { return VersionsCheckWindow::Instance()->ProduktInfoText(); }

}  // namespace UpdateWindow
