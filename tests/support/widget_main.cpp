#include <QApplication>
#include <gtest/gtest.h>

#include "framework/gui/Picture.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Test programs live one folder below the copied pictures.
    const QByteArray assets = qgetenv("OBRELIX_ASSET_DIR");
    if (!assets.isEmpty()) framework::SetResourceFolder(QString::fromLocal8Bit(assets));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
