/*
 * Declares the program's main window on top of framework::Window, with one named accessor per
 * child control and per menu item, one handler per control event and menu command, and helpers for
 * converting, previewing, copying and sharing. The two macros build the accessors: each one turns
 * its own identifier into the lookup string, so a control or menu item is found only when it was
 * registered under exactly that name. Every accessor call goes through ControlAs or MenuItemNamed
 * rather than a stored pointer. Both macros are undefined at the end of the header, so they never
 * reach any file that includes it.
 */
#pragma once
#include <QCheckBox>
#include <memory>

#include "framework/Timer.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/Label.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/SharingServices.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "updater/gui/WindowOwnedVersionCheckSocket.h"

class QPainter;

// #name turns the accessor's identifier into the lookup key. Renaming an accessor therefore
// changes which control it asks ControlAs for, and the name given to the control must change with
// it.
#define OBRX_CONTROL(Type, name) \
    Type* name() const { return ControlAs<Type>(QStringLiteral(#name)); }
// Same pattern for menu items, through the private MenuItemNamed below. A removed item makes the
// accessor return null, so callers must check it before use.
#define OBRX_MENU_ITEM(name) \
    framework::MenuItem* name() const { return MenuItemNamed(QStringLiteral(#name)); }

// The main window: the inputs, the two converted links with their copy icons, the preview, the
// options for subject and body, the donate button and the status bar.
class Window1 : public framework::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "Window1.Window1";

    // The open main window, or a new one, built and opened.
    static Window1* Instance();
    // The open main window, or null; never builds one.
    static Window1* Find();

    Window1();
    ~Window1() override;

    // References for the sharing service of another platform; unused here.
    std::shared_ptr<framework::NSSharingServiceItemsMBS> files;
    std::shared_ptr<framework::NSImageMBS> image;
    std::shared_ptr<framework::NSSharingServiceItemsMBS> images;
    std::shared_ptr<framework::NSSharingServiceItemsMBS> texts;
    std::shared_ptr<framework::NSSharingServiceItemsMBS> urls;
    std::shared_ptr<framework::NSSharingServicePickerMBS> picker;

    // Each accessor asks for its control under the same text as the identifier, cast through
    // ControlAs to the type given here. The type must match the control that was actually made
    // under that name.
    OBRX_CONTROL(framework::Canvas, cvInfoLine)
    OBRX_CONTROL(framework::Label, InfoLine)
    OBRX_CONTROL(framework::GroupBox, gbHTMLpreview)
    OBRX_CONTROL(framework::Label, LabelPreview)
    OBRX_CONTROL(framework::GroupBox, gbHTMLtext)
    OBRX_CONTROL(framework::TextField, EmailConvertedWithout)
    OBRX_CONTROL(framework::Canvas, CanvasClip2)
    OBRX_CONTROL(framework::Label, StaticText4)
    OBRX_CONTROL(framework::TextField, EmailConverted)
    OBRX_CONTROL(framework::Canvas, CanvasClip1)
    OBRX_CONTROL(framework::Label, StaticText3)
    OBRX_CONTROL(framework::Canvas, cvShare1)
    OBRX_CONTROL(framework::Canvas, cvShare2)
    OBRX_CONTROL(QCheckBox, CheckBoxSubject)
    OBRX_CONTROL(QCheckBox, CheckBoxBody)
    OBRX_CONTROL(framework::TextField, tfSubject)
    OBRX_CONTROL(framework::TextArea, TextAreaBody)
    OBRX_CONTROL(framework::Timer, TimerInfoLine)
    OBRX_CONTROL(framework::Canvas, cvShare)
    OBRX_CONTROL(framework::GroupBox, gbParameter)
    OBRX_CONTROL(framework::Label, StaticTextHelpTag)
    OBRX_CONTROL(framework::TextField, tfLinkTextHelp)
    OBRX_CONTROL(framework::TextField, tfLinkText)
    OBRX_CONTROL(framework::Label, StaticText2)
    OBRX_CONTROL(framework::TextField, tfEmail)
    OBRX_CONTROL(framework::Label, StaticText1)
    OBRX_CONTROL(framework::Canvas, CanvasSpenden)
    OBRX_CONTROL(VersionCheckSocket, AppVersionsCheck)

    // The window's own release-check socket.
    class _wrapper_AppVersionsCheck : public WindowOwnedVersionCheckSocket {
    public:
        using WindowOwnedVersionCheckSocket::WindowOwnedVersionCheckSocket;
    };

    // Control events.
    void cvInfoLine_Paint(QPainter& g);
    void LabelPreview_Open();
    void LabelPreview_MouseExit();
    void LabelPreview_MouseEnter();
    bool LabelPreview_MouseDown(int x, int y);
    void EmailConvertedWithout_TextChange();
    void EmailConvertedWithout_Open();
    bool CanvasClip2_MouseDown(int x, int y);
    void CanvasClip2_Open();
    void EmailConverted_TextChange();
    void EmailConverted_Open();
    bool CanvasClip1_MouseDown(int x, int y);
    void CanvasClip1_Open();
    bool cvShare1_MouseDown(int x, int y);
    void cvShare1_Open();
    bool cvShare2_MouseDown(int x, int y);
    void cvShare2_Open();
    void CheckBoxSubject_Action();
    void CheckBoxSubject_Open();
    void CheckBoxBody_Action();
    void CheckBoxBody_Open();
    void tfSubject_TextChange();
    void tfSubject_LostFocus();
    void TextAreaBody_TextChange();
    void TextAreaBody_LostFocus();
    void TimerInfoLine_Action();
    bool cvShare_MouseDown(int x, int y);
    void cvShare_Open();
    void tfLinkTextHelp_TextChange();
    void tfLinkTextHelp_LostFocus();
    void tfLinkText_TextChange();
    void tfLinkText_LostFocus();
    void tfEmail_TextChange();
    void tfEmail_LostFocus();
    void CanvasSpenden_Paint(QPainter& g);
    bool CanvasSpenden_MouseDown(int x, int y);
    void CanvasSpenden_Open();
    void AppVersionsCheck_Finished(int code);

    // The items of the window's menu bar, wherever they sit; null once removed.
    OBRX_MENU_ITEM(QuenbyMenu)
    OBRX_MENU_ITEM(MnuQuit)
    OBRX_MENU_ITEM(QuenbylangGetSupport)
    OBRX_MENU_ITEM(MnuRequestFeature)
    OBRX_MENU_ITEM(UntitledSeparator)
    OBRX_MENU_ITEM(MnuShareThis)
    OBRX_MENU_ITEM(MnuLikeOnFacebook)
    OBRX_MENU_ITEM(MnuFollowOnTwitter)
    OBRX_MENU_ITEM(UntitledSeparator0)
    OBRX_MENU_ITEM(MnuShareFacebook)
    OBRX_MENU_ITEM(MnuShareTwitter)
    OBRX_MENU_ITEM(MnuMoreApps)
    OBRX_MENU_ITEM(MnuRateOnAppStore)
    OBRX_MENU_ITEM(MnuCheckForUpdate)
    OBRX_MENU_ITEM(MnuProductPage)
    OBRX_MENU_ITEM(MnuPrivacyPolicy)
    OBRX_MENU_ITEM(MnuOpenHarlundHomepage)
    OBRX_MENU_ITEM(MnuAbout)
    OBRX_MENU_ITEM(MnuWindowMenu)
    OBRX_MENU_ITEM(MnuWindowTitel)
    OBRX_MENU_ITEM(EditMenu)
    OBRX_MENU_ITEM(EditSelectAll)
    OBRX_MENU_ITEM(UntitledMenu0)
    OBRX_MENU_ITEM(EditClear)
    OBRX_MENU_ITEM(EditPaste)
    OBRX_MENU_ITEM(EditCopy)
    OBRX_MENU_ITEM(EditCut)
    OBRX_MENU_ITEM(UntitledMenu1)
    OBRX_MENU_ITEM(EditUndo)
    OBRX_MENU_ITEM(nmMnuApplication)
    OBRX_MENU_ITEM(mnMnuQuit)
    OBRX_MENU_ITEM(nmMnuSpenden)
    OBRX_MENU_ITEM(nmMnuAbout)

    // Menu commands.
    bool _MnuProductPage_Action();
    bool _MnuOpenHarlundHomepage_Action();
    bool _QuenbylangAbout_Action();
    bool _MnuWindowTitel_Action();
    bool _QuenbylangGetSupport_Action();
    bool _nmMnuSpenden_Action();
    bool _MnuRequestFeature_Action();
    bool _MnuRateOnAppStore_Action();
    bool _MnuLikeOnFacebook_Action();
    bool _MnuFollowOnTwitter_Action();
    bool _MnuShareFacebook_Action();
    bool _MnuShareTwitter_Action();
    bool _MnuMoreApps_Action();
    bool _MnuPrivacyPolicy_Action();
    bool _MnuAP_Action();
    bool _MnuCheckForUpdate_Action();
    bool _mnMnuQuit_Action();
    bool _nmMnuAbout_Action();
    bool _MnuAbout_Action();
    bool _MnuQuit_Action();

    void ChangePreview();
    void EmailConvert();
    void Copy2Clipboard(const QString& text);
    void ShowDonation();
    // Always 1.0, so any size multiplied by it stays exactly as given.
    float ScalingFactor() const { return 1.0f; }
    // The items pointer is passed by value, so the call shares ownership of the items for as long
    // as it runs, whichever of the member pointers above is handed in.
    void ShareCanvas(framework::Canvas* canvas, std::shared_ptr<framework::NSSharingServiceItemsMBS> items);
    void UpdateItems();

protected:
    // These four overrides hook the window into framework::Window's build steps: making the
    // controls, placing them and wiring the menu.
    void CreateControls() override;
    void Layout() override;
    void AddMenuHandlers() override;
    // Open, cancel-close and close events come from framework::Window. Event_CancelClose is told
    // whether the whole application is quitting, and its result goes back to the caller.
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

private:
    // A private part of control creation, kept apart from the CreateControls override.
    void _CreateControls0();
    // The steps every input's text change shares, after its own first steps.
    void InputChanged(QString& setting, const QString& text, bool hideInfoLine);
    void InputLostFocus();
    // The stored flag is passed by reference so the check box handlers can write the new state
    // straight into the caller's own setting, then share the rest of the steps.
    void OptionChanged(bool& setting, bool on);
    // Looks a menu item up by its name text and backs every OBRX_MENU_ITEM accessor above.
    framework::MenuItem* MenuItemNamed(const QString& name) const;
};

#undef OBRX_CONTROL
#undef OBRX_MENU_ITEM
