/*
 * A tree of menu entries in which each parent owns its children through parent_ and children_, and
 * every change is reported as a signal on the top of the tree, where the view listens. Setters
 * that alter an item's looks raise ItemChanged for that item. Renaming and adding raise
 * StructureChanged. Remove raises ItemRemoved at once but defers the deletion.
 */
#include "framework/gui/MenuItem.h"

namespace framework {

MenuItem::MenuItem(Role role) : role_(role) {}

// Children are owned by their parent and deleted with it, each cut loose from this item first.
MenuItem::~MenuItem() {
    for (MenuItem* child : children_) {
        child->parent_ = nullptr;
        delete child;
    }
}

// A rename counts as a change of structure, not of the item, so the view builds the bar anew
// rather than updating one action.
void MenuItem::SetName(const QString& name) {
    name_ = name;
    NotifyStructureChanged();
}

void MenuItem::SetText(const QString& text) {
    text_ = text;
    NotifyItemChanged();
}

void MenuItem::SetCommandKey(const QString& key) {
    commandKey_ = key;
    NotifyItemChanged();
}

void MenuItem::SetAutoEnable(bool on) {
    autoEnable_ = on;
    NotifyItemChanged();
}

void MenuItem::SetVisible(bool on) {
    visible_ = on;
    NotifyItemChanged();
}

void MenuItem::SetEnabled(bool on) {
    enabled_ = on;
    NotifyItemChanged();
}

void MenuItem::SetIcon(PicturePtr icon) {
    icon_ = std::move(icon);
    NotifyItemChanged();
}

// A null item or the item itself is ignored; an item that already has a parent is taken out of it
// first, so it sits in one menu only, e.g. moving X from menu A to menu B leaves A one shorter and
// B ending with X.
void MenuItem::AddMenu(MenuItem* item) {
    if (!item || item == this) return;
    if (item->parent_) item->parent_->children_.removeOne(item);
    item->parent_ = this;
    children_.append(item);
    NotifyStructureChanged();
}

MenuItem* MenuItem::Item(int index) const {
    return (index >= 0 && index < children_.size()) ? children_.at(index) : nullptr;
}

MenuItem* MenuItem::Child(const QString& name) const {
    for (MenuItem* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// Depth first in child order: each child is tested before the items below it, so of two items with
// the same name the one in the earlier branch wins.
MenuItem* MenuItem::Lookup(const QString& name) const {
    for (MenuItem* child : children_) {
        if (child->name_ == name) return child;
        if (MenuItem* found = child->Lookup(name)) return found;
    }
    return nullptr;
}

void MenuItem::Close() {
    if (parent_) parent_->Remove(this);
}

// The child is unlinked before ItemRemoved goes out, so the signal reaches this item's top, not a
// tree the child still belongs to.
void MenuItem::Remove(MenuItem* child) {
    if (!child || child->parent_ != this) return;
    children_.removeOne(child);
    child->parent_ = nullptr;
    emit Top()->ItemRemoved(child);
    // A submenu that lost its last item is shown as an item from now on.
    if (children_.isEmpty() && parent_) NotifyStructureChanged();
    // Later, so that a handler of the removed item can still return through it.
    child->deleteLater();
}

// Follows parent links up to the root; a detached item is its own top.
MenuItem* MenuItem::Top() {
    MenuItem* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

void MenuItem::NotifyItemChanged() { emit Top()->ItemChanged(this); }

void MenuItem::NotifyStructureChanged() { emit Top()->StructureChanged(); }

}  // namespace framework
