#pragma once
#include <QFrame>

#include "framework/gui/Canvas.h"
#include "framework/gui/Label.h"
#include "framework/gui/Window.h"

class QPainter;

// The about window: the product's name, version (short, or long with the build moment),
// platform and description, the maker's logo, a QR code, and along the bottom a band with the
// home-page link, the copyright line and the support-mail link.
class wAbout : public framework::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "wAbout.wAbout";

    // The open about window, or a new one, built and opened.
    static wAbout* Instance();
    // The open about window, or null; never builds one.
    static wAbout* Find();

    wAbout();

    // Which form of the version line the next click on it builds: the long one when true.
    bool ShowBuildInfo = false;

    framework::Label* PlatformLabel() const { return ControlAs<framework::Label>(QStringLiteral("PlatformLabel")); }
    QFrame* Rectangle1() const { return ControlAs<QFrame>(QStringLiteral("Rectangle1")); }
    framework::Label* HarlundHomepage() const {
        return ControlAs<framework::Label>(QStringLiteral("HarlundHomepage"));
    }
    framework::Label* CopyrightText() const { return ControlAs<framework::Label>(QStringLiteral("CopyrightText")); }
    framework::Label* HarlundMail() const { return ControlAs<framework::Label>(QStringLiteral("HarlundMail")); }
    framework::Label* LabelAppInfo() const { return ControlAs<framework::Label>(QStringLiteral("LabelAppInfo")); }
    framework::Canvas* cvApp() const { return ControlAs<framework::Canvas>(QStringLiteral("cvApp")); }
    framework::Label* ProgTitel() const { return ControlAs<framework::Label>(QStringLiteral("ProgTitel")); }
    framework::Label* VersionsText() const { return ControlAs<framework::Label>(QStringLiteral("VersionsText")); }
    framework::Canvas* cvQR1() const { return ControlAs<framework::Canvas>(QStringLiteral("cvQR1")); }

    // Control events.
    bool HarlundHomepage_MouseDown(int x, int y);
    void HarlundHomepage_MouseEnter();
    void HarlundHomepage_MouseExit();
    void CopyrightText_Open();
    void HarlundMail_MouseEnter();
    void HarlundMail_MouseExit();
    bool HarlundMail_MouseDown(int x, int y);
    bool LabelAppInfo_MouseDown(int x, int y);
    void cvApp_Open();
    void ProgTitel_Open();
    bool VersionsText_MouseDown(int x, int y);
    void cvQR1_Open();
    void cvQR1_MouseExit();
    void cvQR1_MouseEnter();

    // Window events.
    void Event_EnableMenuItems() {}
    void Event_Paint(QPainter& g);

    // Switches the version line between its short and its long form.
    void ToggleBuildString();
    // Makes the QR canvas show the code of text at width x height. A text the encoder cannot
    // take leaves the picture that was there.
    void DrawCode(const QString& text, int width, int height);
    float ScalingFactor() const { return 1.0f; }

protected:
    void CreateControls() override;
    void Layout() override;
    void Event_Open() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _CreateControls0();
    void DrawQRCode(int width, int height);
    void LinkHovered(framework::Label* link, bool over);
};
