#include "framework/gui/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace framework {

namespace {
QString& resourceFolderOverride() {
    static QString folder;
    return folder;
}

QPixmap loadPixmap(const QString& file, qreal ratio) {
    QImageReader reader(QDir(ResourceFolder()).filePath(file));
    QImage image = reader.read();
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
}  // namespace

Picture::Picture(QPixmap normal, QPixmap doubleResolution)
    : normal_(std::move(normal)), double_(std::move(doubleResolution)) {}

QSize Picture::Size() const {
    const QPixmap& p = normal_.isNull() ? double_ : normal_;
    return (p.deviceIndependentSize()).toSize();
}

const QPixmap& Picture::ForPixelRatio(qreal ratio) const {
    if (ratio > 1.0 && !double_.isNull()) return double_;
    return normal_.isNull() ? double_ : normal_;
}

QIcon Picture::ToIcon() const {
    QIcon icon;
    if (!normal_.isNull()) icon.addPixmap(normal_);
    if (!double_.isNull()) icon.addPixmap(double_);
    return icon;
}

void SetResourceFolder(const QString& folder) { resourceFolderOverride() = folder; }

QString ResourceFolder() {
    const QString& folder = resourceFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

PicturePtr OpenPictureFromApp(const QString& normalFile, const QString& doubleFile) {
    QPixmap normal = loadPixmap(normalFile, 1.0);
    QPixmap twice = loadPixmap(doubleFile, 2.0);
    if (normal.isNull() && twice.isNull()) return nullptr;
    return std::make_shared<const Picture>(std::move(normal), std::move(twice));
}

PicturePtr CachedPicture::Get() {
    if (!cache_) cache_ = OpenPictureFromApp(name_ + QStringLiteral(".png"), name_ + QStringLiteral("@2x.png"));
    return cache_;
}

}  // namespace framework
