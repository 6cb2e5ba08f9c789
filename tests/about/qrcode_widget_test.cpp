/*
 * Checks the QR symbol builder. Its pictures must decode back to the input text at both the small
 * and the enlarged size. At scale 1 each module must map to one pixel inside a one-module
 * background border. Text too long for any symbol must give an invalid code of size 0 and null
 * images. coloursOf collects the distinct pixel values so a test can demand exactly the two given
 * colours.
 */
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include "about/gui/QrCode.h"
#include "support/QrScan.h"

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kGrey(0xE1, 0xE1, 0xE1);

// Visits every pixel once; a null image gives an empty set.
QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

}  // namespace

TEST(QrCode, ScansBackToItsTextAtEverySize) {
    // Three inputs: plain words, a link, and escaped UTF-8 bytes mixed with &, # and %, so
    // non-ASCII and reserved characters are both encoded.
    const char* texts[] = {"Product information", "https://short.example/obrx", "Gr\xC3\xBC\xC3\x9F" "e & #1 100%"};
    for (const char* utf8 : texts) {
        const QString text = QString::fromUtf8(utf8);
        const QrCode code(text);
        ASSERT_TRUE(code.IsValid()) << utf8;
        for (int side : {64, 236}) {
            const QImage picture = code.ToImage(1, kBlack, kGrey, side, side);
            EXPECT_EQ(picture.size(), QSize(side, side));
            // Exactly two colours means that scaling to a side that is not a multiple of the
            // module count blended no edge into an in-between shade.
            EXPECT_EQ(coloursOf(picture), (QSet<QRgb>{kBlack.rgb(), kGrey.rgb()})) << "smoothed at " << side;
            EXPECT_EQ(ScanQrCode(picture), text) << side;
        }
    }
}

TEST(QrCode, OnePixelPerModuleInsideABorderOfBackground) {
    const QrCode code(QStringLiteral("Product information"));
    const int n = code.Size();
    ASSERT_GE(n, 21);
    const QImage image = code.ToImage(1, kBlack, kGrey);
    // At scale 1 the image is the n modules plus one background module on each side, so a
    // 21-module symbol gives 23 by 23 pixels.
    ASSERT_EQ(image.size(), QSize(n + 2, n + 2));
    for (int i = 0; i < n + 2; ++i) {
        EXPECT_EQ(image.pixel(i, 0), kGrey.rgb());
        EXPECT_EQ(image.pixel(0, i), kGrey.rgb());
        EXPECT_EQ(image.pixel(i, n + 1), kGrey.rgb());
        EXPECT_EQ(image.pixel(n + 1, i), kGrey.rgb());
    }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            ASSERT_EQ(image.pixel(x + 1, y + 1), (code.IsDark(x, y) ? kBlack : kGrey).rgb()) << x << "," << y;
    // A finder pattern's corner sits at the symbol's top-left.
    EXPECT_TRUE(code.IsDark(0, 0));
    // Coordinates outside 0..n-1 read as light rather than failing.
    EXPECT_FALSE(code.IsDark(-1, 0));
    EXPECT_FALSE(code.IsDark(n, n));
}

TEST(QrCode, TextTooLongForAnySymbolGivesNoPicture) {
    // 8000 characters exceed what the largest QR version can hold, so construction fails.
    const QrCode code(QString(8000, QLatin1Char('x')));
    EXPECT_FALSE(code.IsValid());
    EXPECT_EQ(code.Size(), 0);
    EXPECT_TRUE(code.ToImage(1, kBlack, kGrey).isNull());
    EXPECT_TRUE(code.ToImage(1, kBlack, kGrey, 64, 64).isNull());
}
