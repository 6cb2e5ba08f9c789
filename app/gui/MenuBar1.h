#pragma once
#include "framework/gui/MenuItem.h"

// The application's one menu bar: application menu, Edit, Window and Help. Built at the first
// use and kept to the end of the run; the application and the main window show this instance.
class MenuBar1 : public framework::MenuBar {
    Q_OBJECT
public:
    static MenuBar1* Instance();

    MenuBar1();

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    // A menu entry with its settings in the fixed order; a null key leaves the command key unset.
    static framework::MenuItem* Make(const QString& name, const QString& text, const QString& commandKey,
                                     framework::MenuItem::Role role = framework::MenuItem::Role::Normal);
};
