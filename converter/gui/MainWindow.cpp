/*
 * Forwards the main-window calls to Window1: its instance, the open one, status text that also
 * sets the info-line timer's mode, and item updates.
 */
#include "app/gui/MainWindow.h"

#include "converter/gui/Window1.h"

namespace MainWindow {

framework::Window* Instance() { return Window1::Instance(); }

framework::Window* Find() { return Window1::Find(); }

void SetInfoLine(const QString& text) {
    Window1* w = Window1::Instance();
    w->InfoLine()->setText(text);
    w->TimerInfoLine()->SetMode(framework::Timer::ModeMultiple);
}

void UpdateItems() { Window1::Instance()->UpdateItems(); }

}  // namespace MainWindow
