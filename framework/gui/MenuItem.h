#pragma once
#include <QList>
#include <QObject>
#include <QString>

#include "framework/gui/Picture.h"

namespace framework {

// One entry of the menu model: a menu, a submenu, an item or a separator (caption "-").
// Items are found by name; the model is shown by MenuBarView, which follows every change.
class MenuItem : public QObject {
    Q_OBJECT
public:
    // About and Quit items have a fixed place on some desktops; here they behave like others,
    // except that an unhandled Quit item quits.
    enum class Role { Normal, About, Quit };

    explicit MenuItem(Role role = Role::Normal);
    ~MenuItem() override;

    Role ItemRole() const { return role_; }

    QString Name() const { return name_; }
    void SetName(const QString& name);
    QString Text() const { return text_; }
    void SetText(const QString& text);
    QString CommandKey() const { return commandKey_; }
    void SetCommandKey(const QString& key);
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    const PicturePtr& Icon() const { return icon_; }
    void SetIcon(PicturePtr icon);

    bool IsSeparator() const { return text_ == QLatin1String("-"); }

    // Appends item at the end and takes it over.
    void AddMenu(MenuItem* item);
    int Count() const { return static_cast<int>(children_.size()); }
    MenuItem* Item(int index) const;
    // The direct child of that name, or null.
    MenuItem* Child(const QString& name) const;
    // The item of that name anywhere below this one, or null.
    MenuItem* Lookup(const QString& name) const;
    MenuItem* ParentItem() const { return parent_; }

    // Takes the item out of its parent menu and deletes it; an item without a parent stays.
    void Close();
    // Removes a direct child; a null or foreign item is ignored.
    void Remove(MenuItem* child);

signals:
    // Each is raised on the top of the tree. ItemChanged: the item's own text, key, enabled
    // state, visibility or icon changed. ItemRemoved: the item left its menu; it and the items
    // below it are deleted later. StructureChanged: an item was added or renamed, or a submenu
    // lost its last item.
    void ItemChanged(framework::MenuItem* item);
    void ItemRemoved(framework::MenuItem* item);
    void StructureChanged();

private:
    MenuItem* Top();
    void NotifyItemChanged();
    void NotifyStructureChanged();

    Role role_;
    QString name_;
    QString text_;
    QString commandKey_;
    bool autoEnable_ = true;
    bool visible_ = true;
    bool enabled_ = true;
    PicturePtr icon_;
    MenuItem* parent_ = nullptr;
    QList<MenuItem*> children_;
};

// The top of a menu tree: its children are the menus shown in a window's menu bar.
class MenuBar : public MenuItem {
    Q_OBJECT
public:
    MenuBar() = default;
};

}  // namespace framework
