/*
 * Checks the framework's picture loading against PNG files written into a temporary folder, which
 * each test sets as the resource folder. A picture opens from a normal file and a
 * double-resolution file given by position. It hands out the image for a pixel ratio, and it reads
 * the double file only when ratio 2 first asks for it. The cached wrapper keeps the first picture
 * it loads and tries again for as long as loading fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "framework/gui/Picture.h"

namespace {

// Writes a square, solid red PNG with sides of edge pixels; a failed save ends only this helper,
// not the calling test.
void writePng(const QString& path, int edge) {
    QImage image(edge, edge, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource folder is global, so the previous one is kept and put back in TearDown for
        // the tests that follow.
        previous_ = framework::ResourceFolder();
        framework::SetResourceFolder(dir_.path());
    }
    void TearDown() override { framework::SetResourceFolder(previous_); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    QTemporaryDir dir_;
    QString previous_;
};

TEST_F(PictureTest, LoadsBothResolutionsByPosition) {
    writePng(file("pic.png"), 24);
    writePng(file("pic@2x.png"), 48);
    framework::PicturePtr p = framework::OpenPictureFromApp("pic.png", "pic@2x.png");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Size(), QSize(24, 24));
    EXPECT_EQ(p->ForPixelRatio(1).width(), 24);
    EXPECT_EQ(p->ForPixelRatio(2).width(), 48);
    // The 48-pixel image at ratio 2 covers a 24 by 24 area, the same as the normal image.
    EXPECT_EQ(p->ForPixelRatio(2).deviceIndependentSize(), QSizeF(24, 24));
}

TEST_F(PictureTest, TheDoubleResolutionIsReadWhenFirstNeeded) {
    writePng(file("pic.png"), 24);
    framework::PicturePtr p = framework::OpenPictureFromApp("pic.png", "pic@2x.png");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ForPixelRatio(1).width(), 24);
    writePng(file("pic@2x.png"), 48);  // drawing at normal resolution has not looked for it
    EXPECT_EQ(p->ForPixelRatio(2).width(), 48);
    EXPECT_EQ(p->ToIcon().pixmap(QSize(24, 24), 2.0).width(), 48);
}

TEST_F(PictureTest, CachedAfterTheFirstLoadRetriedAfterAFailure) {
    framework::CachedPicture cached("icon");
    EXPECT_FALSE(cached.Get());
    // Asking twice with no file shows that a failure is not cached.
    EXPECT_FALSE(cached.Get());

    writePng(file("icon.png"), 16);
    writePng(file("icon@2x.png"), 32);
    framework::PicturePtr first = cached.Get();
    ASSERT_TRUE(first);

    // Once loaded, the files are not read again.
    QFile::remove(file("icon.png"));
    QFile::remove(file("icon@2x.png"));
    EXPECT_EQ(cached.Get(), first);
}

TEST_F(PictureTest, NeitherFileGivesNull) {
    QFile junk(file("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // A file that does not decode and a missing file count the same, so no picture results.
    EXPECT_FALSE(framework::OpenPictureFromApp("junk.png", "missing@2x.png"));
}

}  // namespace
