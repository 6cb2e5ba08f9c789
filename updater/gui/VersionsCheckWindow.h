#pragma once
#include <QFrame>
#include <QPushButton>

#include "framework/gui/Canvas.h"
#include "framework/gui/Label.h"
#include "framework/gui/ProgressWheel.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/Window.h"
#include "updater/gui/WindowOwnedVersionCheckSocket.h"

#define OBRX_CONTROL(Type, name) \
    Type* name() const { return ControlAs<Type>(QStringLiteral(#name)); }

// The update window: the running and the published version, the release date and notes, a
// link to the product page and, for a newer release, a download button. Every new window
// starts a check of its own on its own socket.
class VersionsCheckWindow : public framework::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "VersionsCheckWindow.VersionsCheckWindow";

    // The open update window, or a new one, built and opened.
    static VersionsCheckWindow* Instance();
    // The open update window, or null; never builds one.
    static VersionsCheckWindow* Find();

    // The window's own socket.
    class _wrapper_VersionSocket : public WindowOwnedVersionCheckSocket {
    public:
        using WindowOwnedVersionCheckSocket::WindowOwnedVersionCheckSocket;
    };

    VersionsCheckWindow();
    ~VersionsCheckWindow() override;

    OBRX_CONTROL(framework::Label, StaticText2)
    OBRX_CONTROL(framework::Label, CurVersionsText)
    OBRX_CONTROL(framework::Label, AktuelleVersionText)
    OBRX_CONTROL(framework::Label, NewVersionText)
    OBRX_CONTROL(framework::Label, InfoText)
    OBRX_CONTROL(QPushButton, CheckButton)
    OBRX_CONTROL(framework::Label, ProduktInfoText)
    OBRX_CONTROL(framework::Label, StaticText4)
    OBRX_CONTROL(framework::TextArea, InformationField)
    OBRX_CONTROL(QPushButton, DownloadBevelButton)
    OBRX_CONTROL(VersionCheckSocket, VersionSocket)
    OBRX_CONTROL(QFrame, Separator1)
    OBRX_CONTROL(framework::ProgressWheel, Progress)
    OBRX_CONTROL(QPushButton, PushButton1)
    OBRX_CONTROL(framework::Label, LabelAppname)
    OBRX_CONTROL(framework::Label, LabelReleased)
    OBRX_CONTROL(framework::Label, LabelReleasedDate)
    OBRX_CONTROL(framework::Canvas, cvApp)

    void StaticText2_Open();
    void AktuelleVersionText_Open();
    void StaticText4_Open();
    void LabelAppname_Open();
    void CheckButton_Open();
    void InformationField_Open();
    void DownloadBevelButton_Open();
    void PushButton1_Open();
    void CheckButton_Action();
    bool ProduktInfoText_MouseDown(int x, int y);
    void DownloadBevelButton_Action();
    void PushButton1_Action();
    void VersionSocket_Finished(int code);

protected:
    void CreateControls() override;
    void Layout() override;
    void Event_Open() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _CreateControls0();
    void ShowReleaseDate();
    void ShowWholeInfoLine();
    void CentreOnScreen();
    void FitCaptions();
};

#undef OBRX_CONTROL
