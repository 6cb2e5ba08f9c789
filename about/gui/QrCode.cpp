/*
 * Encodes one text into a QR symbol with libqrencode at construction, copies its module grid into
 * a shared read-only Symbol and frees the encoder's result, then answers size and module queries
 * and paints the grid into images. A failed encode leaves symbol_ null, which every reader checks
 * first, so an invalid code reports size 0, no dark modules and null images.
 */
#include "about/gui/QrCode.h"

#include <qrencode.h>

struct QrCode::Symbol {
    int width = 0;
    QByteArray modules;  // row by row; bit 0 of each byte set for a dark module
};

QrCode::QrCode(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // Medium error correction; the encoder picks the smallest symbol that holds the text.
    QRcode* code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) return;
    auto symbol = std::make_shared<Symbol>();
    symbol->width = code->width;
    // The grid is copied before QRcode_free, since code->data goes with it; a width of 21 gives
    // 441 bytes.
    symbol->modules = QByteArray(reinterpret_cast<const char*>(code->data), qsizetype(code->width) * code->width);
    QRcode_free(code);
    symbol_ = std::move(symbol);
}

int QrCode::Size() const { return symbol_ ? symbol_->width : 0; }

bool QrCode::IsDark(int x, int y) const {
    if (!symbol_ || x < 0 || y < 0 || x >= symbol_->width || y >= symbol_->width) return false;
    return symbol_->modules[qsizetype(y) * symbol_->width + x] & 1;
}

QImage QrCode::ToImage(int border, const QColor& foreground, const QColor& background) const {
    if (!symbol_) return {};
    border = qMax(0, border);
    // Example: width 21 and border 1 give a 23-pixel square, with the symbol drawn from pixel 1 to
    // pixel 21.
    const int side = symbol_->width + 2 * border;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(background);
    const QRgb dark = foreground.rgb();
    for (int y = 0; y < symbol_->width; ++y)
        for (int x = 0; x < symbol_->width; ++x)
            if (IsDark(x, y)) image.setPixel(x + border, y + border, dark);
    return image;
}

QImage QrCode::ToImage(int border, const QColor& foreground, const QColor& background, int width,
                       int height) const {
    const QImage modules = ToImage(border, foreground, background);
    if (modules.isNull() || width <= 0 || height <= 0) return {};
    return modules.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
