/*
 * A main window with a content area in which controls sit at design rectangles, built by Construct
 * in a set order: controls, layout, design size, menu handlers, open handlers, the Open event,
 * then showing. Every window stays in a global registry from construction until it closes or fails
 * to build. Edge locks are replayed by ApplyLocks on each resize of the content area, and the tab
 * order follows per-container indexes. When the window closes or is deleted, DropHandlers cuts its
 * signal links and bound handlers so no callback reaches a window being destroyed.
 */
#include "framework/gui/Window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <algorithm>

#include "framework/Timer.h"
#include "framework/gui/Application.h"
#include "framework/gui/BoundHandlers.h"
#include "framework/gui/MenuBarView.h"

namespace framework {

namespace {
// Kept in order of creation, so FindOpen returns the earliest open window of a class.
QList<Window*>& registry() {
    static QList<Window*> windows;
    return windows;
}
}  // namespace

Window::Window(const QString& className) : className_(className), content_(new QWidget(this)) {
    registry().append(this);
    setCentralWidget(content_);
    // The filter lets the window see resizes of the content area and move locked controls.
    content_->installEventFilter(this);
}

Window::~Window() {
    DropHandlers();
    Unregister();
}

bool Window::event(QEvent* event) {
    // A deferred delete reaches the whole window, before any destructor has run.
    if (event->type() == QEvent::DeferredDelete) DropHandlers();
    return QMainWindow::event(event);
}

// Runs once, whichever of the deferred delete and the destructor comes first.
void Window::DropHandlers() {
    if (handlersDropped_) return;
    handlersDropped_ = true;
    // Controls registered by AddControl that are not children of the window are added, so their
    // handlers are dropped too.
    QList<QObject*> objects = findChildren<QObject*>();
    for (const QPointer<QObject>& control : std::as_const(controls_))
        if (control && !objects.contains(control.data())) objects.append(control.data());
    for (QObject* object : std::as_const(objects)) {
        // Cuts every signal from the object to this window, whichever slot it reached.
        QObject::disconnect(object, nullptr, this, nullptr);
        if (auto* bound = dynamic_cast<BoundHandlers*>(object)) bound->DropHandlers();
    }
    content_->removeEventFilter(this);
    openHandlers_.clear();
    menuHandlers_ = MenuHandlers();
}

Window* Window::FindOpen(const QString& className) {
    for (Window* w : registry())
        if (w->className_ == className) return w;
    return nullptr;
}

QList<Window*> Window::OpenWindows() { return registry(); }

void Window::Unregister() { registry().removeOne(this); }

// A handler may close the window, so open_ is checked before each later step; if any step throws,
// the window leaves the registry, is queued for deletion and the exception goes on to the caller.
void Window::Construct() {
    try {
        CreateControls();
        Layout();
        ApplyDesign();
        AddMenuHandlers();
        for (const auto& handler : std::as_const(openHandlers_))
            if (handler && open_) handler();
        if (open_) Event_Open();
        if (open_ && visibleWhenBuilt_) Show();
    } catch (...) {
        open_ = false;
        Unregister();
        deleteLater();
        throw;
    }
}

void Window::Show() {
    if (!open_) return;
    show();
    raise();
    activateWindow();
}

// Returns false only when Event_CancelClose vetoes; otherwise timers stop, Closing is emitted
// before the window hides, and deletion is deferred so callers can still use the object in this
// turn.
bool Window::Close(bool appQuitting) {
    if (!open_) return true;
    if (Event_CancelClose(appQuitting)) return false;
    if (!open_) return true;  // the handler closed it already
    Event_Close();
    if (!open_) return true;
    open_ = false;
    Unregister();
    for (Timer* timer : findChildren<Timer*>()) timer->SetMode(Timer::ModeOff);
    emit Closing();
    hide();
    deleteLater();
    // The application hears of the close last, after the window has left the registry.
    if (Application* app = Application::Instance()) app->WindowClosed();
    return true;
}

// The close box goes through Close too, so a veto keeps the window open.
void Window::closeEvent(QCloseEvent* event) {
    if (Close(false))
        event->accept();
    else
        event->ignore();
}

void Window::SetContentSize(int width, int height) { designSize_ = QSize(width, height); }
void Window::SetMinimumContentSize(int width, int height) { minimumSize_ = QSize(width, height); }
void Window::SetMaximumContentSize(int width, int height) { maximumSize_ = QSize(width, height); }

QSize Window::ContentSize() const { return content_->size(); }

void Window::SetWindowMenuBar(MenuBar* bar) {
    menuModel_ = bar;
    // A null bar removes the menu bar.
    setMenuBar(bar ? new MenuBarView(bar, this) : nullptr);
}

// A resizeable window is sized to the design size plus the menu bar, e.g. 400x300 content with a
// 24-pixel bar gives 400x324; a fixed one has its content pinned and no maximize button. lastSize_
// starts at the design size so later resizes are measured from it.
void Window::ApplyDesign() {
    if (resizeable_) {
        content_->setMinimumSize(minimumSize_);
        content_->setMaximumSize(maximumSize_);
        const int barHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
        resize(designSize_.width(), designSize_.height() + barHeight);
        content_->resize(designSize_);
    } else {
        content_->setFixedSize(designSize_);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    }
    designApplied_ = true;
    lastSize_ = designSize_;
    ApplyTabOrder();
    ApplyLocks();
}

void Window::AddControl(const QString& name, QObject* control, std::function<void()> openHandler) {
    controls_.insert(name, control);
    controlOrder_.append(name);
    openHandlers_.append(std::move(openHandler));
}

// A null container means the content area; the design rectangle is in content coordinates.
void Window::Place(QWidget* control, QWidget* container, const QRect& designRect, int locks, int tabIndex) {
    if (!container) container = content_;
    control->setParent(container);
    placements_.append({control, container, designRect, locks, tabIndex});
    control->setGeometry(LocalDesignRect(placements_.last()));
}

// A control inside a placed container is moved into that container's frame, e.g. a control
// designed at (120,80) in a container designed at (100,50) sits at (20,30); a container that was
// never placed leaves the rectangle as it is.
QRect Window::LocalDesignRect(const Placement& p) const {
    if (p.container != content_) {
        for (const Placement& outer : placements_)
            if (outer.control == p.container) return p.design.translated(-outer.design.topLeft());
    }
    return p.design;
}

void Window::ApplyLocks() {
    // When the content area changes size, each control keeps its distance to the edges it is
    // locked to and stretches when locked to both opposite edges. Moves are relative to the last
    // size, so a place set by a handler is kept.
    const QSize now = content_->size();
    // Nothing moves before the design is applied or when the size did not change.
    if (!designApplied_ || now == lastSize_) return;
    const int dx = now.width() - lastSize_.width();
    const int dy = now.height() - lastSize_.height();
    lastSize_ = now;
    QHash<const QWidget*, QPoint> moved;
    for (const Placement& p : std::as_const(placements_)) {
        QPoint shift;
        QSize grow(0, 0);
        // For example, when the content grows 50 wide, a control locked left and right grows 50
        // wide, one locked right only moves 50 right, and one locked left only stays.
        if (p.locks & LockRight) {
            if (p.locks & LockLeft)
                grow.setWidth(dx);
            else
                shift.setX(dx);
        }
        if (p.locks & LockBottom) {
            if (p.locks & LockTop)
                grow.setHeight(dy);
            else
                shift.setY(dy);
        }
        moved.insert(p.control, shift);
        QRect g = p.control->geometry();
        // A child's geometry is in its container's coordinates, so the container's own shift is
        // taken off; this holds for a container placed earlier, whose shift is already recorded,
        // and content_ counts as unshifted.
        g.translate(shift - moved.value(p.container));
        g.setSize(g.size() + grow);
        p.control->setGeometry(g);
    }
}

void Window::ApplyTabOrder() {
    // Tab indexes count within each container: walk the containers depth first, each one's
    // controls by index.
    QList<QWidget*> chain;
    std::function<void(QWidget*)> walk = [&](QWidget* container) {
        QList<const Placement*> inside;
        for (const Placement& p : placements_)
            if (p.container == container) inside.append(&p);
        // The stable sort keeps placement order among equal tab indexes.
        std::stable_sort(inside.begin(), inside.end(),
                         [](const Placement* a, const Placement* b) { return a->tabIndex < b->tabIndex; });
        for (const Placement* p : inside) {
            // A container without tab focus is left out of the chain but its controls are still
            // walked.
            if (p->control->focusPolicy() & Qt::TabFocus) chain.append(p->control);
            walk(p->control);
        }
    };
    walk(content_);
    for (int i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The window opens with the focus on the first stop.
    for (QWidget* stop : chain)
        if (stop->isEnabled()) {
            stop->setFocus();
            break;
        }
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) ApplyLocks();
    return QMainWindow::eventFilter(watched, event);
}

// Binding a name again replaces the earlier handler.
void Window::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
    menuHandlers_.Add(itemName, std::move(handler));
}

// False when no handler is bound or it declines, leaving the command to the application's
// handlers.
bool Window::HandleMenuCommand(const QString& itemName) { return menuHandlers_.Handle(itemName); }

}  // namespace framework
