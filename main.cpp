#include <QApplication>
#include <memory>

#include "app/gui/App.h"
#include "app/gui/Images.h"
#include "converter/gui/Window1.h"
#include "framework/gui/Screens.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Obrelix Studio"));
    QApplication::setDesktopFileName(QStringLiteral("obrelix"));
    framework::UseDesktopScreens();
    // The medium icon at normal resolution: a window-manager icon needs no more, and decoding and
    // sending the large forms to the display server is a noticeable part of start-up.
    if (framework::PicturePtr icon = Images::ObrelixIcon120()) QApplication::setWindowIcon(QIcon(icon->ForPixelRatio(1)));

    std::unique_ptr<App> app(App::NewAppInstance());
    return app->Run([] { Window1::Instance(); });
}
