#pragma once
#include "framework/gui/TextArea.h"
#include "framework/gui/Window.h"

// The information window: one read-only sentence about what the program is for, filling the
// whole window; a click into the text closes it.
class wAppInfo : public framework::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "wAppInfo.wAppInfo";

    // The open information window, or a new one, built and opened.
    static wAppInfo* Instance();
    // The open information window, or null; never builds one.
    static wAppInfo* Find();

    wAppInfo();

    framework::TextArea* TextArea1() const { return ControlAs<framework::TextArea>(QStringLiteral("TextArea1")); }

    bool TextArea1_MouseDown(qint64 x, qint64 y);
    void TextArea1_Open();

protected:
    void CreateControls() override;
    void Layout() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _CreateControls0();
};
