#pragma once
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

// What a scanner reads from a QR picture, by zbarimg (run directly, no shell). The picture goes
// on a wide light margin, as it would sit on a screen. Failures come back as a text in <>.
inline QString ScanQrCode(const QImage& code) {
    QImage page(code.width() + 80, code.height() + 80, QImage::Format_RGB32);
    page.fill(QColor(0xE1, 0xE1, 0xE1));
    for (int y = 0; y < code.height(); ++y)
        for (int x = 0; x < code.width(); ++x) page.setPixel(x + 40, y + 40, code.pixel(x, y));
    QTemporaryDir dir;
    const QString file = dir.filePath("code.png");
    if (!page.save(file)) return QStringLiteral("<not saved>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {"--quiet", "--raw", "-Sbinary", file});
    if (!zbar.waitForFinished(20000)) return QStringLiteral("<zbarimg did not run>");
    QByteArray out = zbar.readAllStandardOutput();
    if (out.endsWith('\n')) out.chop(1);
    return QString::fromUtf8(out);
}
