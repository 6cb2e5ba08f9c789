#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <memory>

// A QR Code symbol of one text, encoded once at construction. A text the encoder cannot take
// (too long for any symbol size) gives an invalid code, whose picture is null.
class QrCode {
public:
    explicit QrCode(const QString& text);

    bool IsValid() const { return static_cast<bool>(symbol_); }
    // Modules along one side of the symbol, without a border; 0 when invalid.
    int Size() const;
    bool IsDark(int x, int y) const;

    // One pixel per module, framed by `border` modules of the background colour.
    QImage ToImage(int border, const QColor& foreground, const QColor& background) const;
    // The same picture scaled to exactly width x height, each pixel taken from its nearest
    // module (no smoothing), so the edges stay hard at every size.
    QImage ToImage(int border, const QColor& foreground, const QColor& background, int width, int height) const;

private:
    struct Symbol;
    std::shared_ptr<const Symbol> symbol_;
};
