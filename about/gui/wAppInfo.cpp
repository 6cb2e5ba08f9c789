/*
 * Builds the information window: one read-only text area fills the content, gets the program
 * description and a help tag, and is recoloured for the appearance each time it opens. The window
 * filters the area's viewport for mouse presses, so a click anywhere in the text closes the window
 * instead of reaching the text area.
 */
#include "about/gui/wAppInfo.h"

#include <QMouseEvent>

#include "app/ModuleLanguage.h"
#include "framework/gui/ControlStyle.h"
#include "framework/gui/DarkMode.h"

using framework::TextArea;

wAppInfo* wAppInfo::Instance() { return framework::Window::Implicit<wAppInfo>(QString::fromLatin1(kClassName)); }

wAppInfo* wAppInfo::Find() {
    return static_cast<wAppInfo*>(framework::Window::FindOpen(QString::fromLatin1(kClassName)));
}

wAppInfo::wAppInfo() : framework::Window(QString::fromLatin1(kClassName)) {}

void wAppInfo::CreateControls() { _CreateControls0(); }

void wAppInfo::Layout() {
    setWindowTitle(QStringLiteral("Untitled"));
    SetContentSize(600, 250);
    SetMinimumContentSize(64, 64);
    SetMaximumContentSize(32000, 32000);
    SetResizeable(true);
    SetVisibleWhenBuilt(true);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

void wAppInfo::_CreateControls0() {
    auto* area = new TextArea;
    AddControl("TextArea1", area, [this] { TextArea1_Open(); });
    TextArea1()->SetText(ModuleLanguage::langAppInfoTextString(QString()));
    framework::SetHelpTag(TextArea1(), ModuleLanguage::langClickToClose(QString()));

    area->setReadOnly(true);
    area->SetHideSelection(true);
    area->setFont(framework::SystemFont());
    // Light-appearance colours to start with; TextArea1_Open replaces them with the dark ones when
    // the dark appearance is on.
    framework::SetTextColor(area, QColor(0x00, 0x00, 0x00));
    framework::SetBackgroundColor(area, QColor(0xE6, 0xE6, 0xE6));
    // Locked on all four sides, the area grows and shrinks with the resizable window.
    Place(area, Content(), {0, 0, 600, 250}, LockLeft | LockTop | LockRight | LockBottom, 0);

    // The text's clicks arrive at its viewport.
    area->viewport()->installEventFilter(this);
}

bool wAppInfo::eventFilter(QObject* watched, QEvent* event) {
    TextArea* area = TextArea1();
    // A null lookup, another watched object or another event type falls through to the base
    // window's filter.
    if (area && watched == area->viewport() && event->type() == QEvent::MouseButtonPress) {
        // Viewport coordinates, so (0,0) is the text's visible top-left corner.
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        TextArea1_MouseDown(p.x(), p.y());
        // Taken here: the click only closes, it neither selects nor places the caret.
        return true;
    }
    return framework::Window::eventFilter(watched, event);
}

bool wAppInfo::TextArea1_MouseDown(qint64, qint64) {
    Close();
    return false;
}

void wAppInfo::TextArea1_Open() {
    const bool dark = framework::IsDarkMode();
    framework::SetBackgroundColor(TextArea1(), dark ? QColor(0x25, 0x25, 0x25) : QColor(0xE6, 0xE6, 0xE6));
    framework::SetTextColor(TextArea1(), dark ? QColor(0xFF, 0xFE, 0xFE) : QColor(0x00, 0x00, 0x00));
}
