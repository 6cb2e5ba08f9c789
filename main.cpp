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
    if (framework::PicturePtr icon = Images::ObrelixIcon256x256()) QApplication::setWindowIcon(icon->ToIcon());

    std::unique_ptr<App> app(App::NewAppInstance());
    return app->Run([] { Window1::Instance(); });
}
