#include <QApplication>
#include <QDir>
#include <QIcon>
#include <memory>

#include "app/gui/App.h"
#include "converter/gui/Window1.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Screens.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Obrelix Studio"));
    QApplication::setDesktopFileName(QStringLiteral("obrelix"));
    framework::UseDesktopScreens();
    // The medium icon at normal resolution, read from its one file: a window-manager icon needs no
    // more, and decoding the larger forms is a noticeable part of start-up.
    QApplication::setWindowIcon(QIcon(QDir(framework::ResourceFolder()).filePath(QStringLiteral("ObrelixIcon120.png"))));

    std::unique_ptr<App> app(App::NewAppInstance());
    return app->Run([] { Window1::Instance(); });
}
