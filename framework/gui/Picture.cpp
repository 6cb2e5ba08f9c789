/*
 * Keeps a picture at pixel ratios 1 and 2, reading the double form from its path only when a query
 * first needs it. Each query falls back to the other form when one is null. OpenPictureFromApp
 * resolves names in the resource folder, and CachedPicture keeps its first non-null result.
 */
#include "framework/gui/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

#include <utility>

namespace framework {

namespace {
// An empty folder means none was set, and ResourceFolder falls back to the executable's folder.
QString& resourceFolderOverride() {
    static QString folder;
    return folder;
}

QString inResourceFolder(const QString& file) { return QDir(ResourceFolder()).filePath(file); }

// A failed read gives a null pixmap; the ratio makes a 64x64-pixel file count as 32x32
// device-independent pixels.
QPixmap loadPixmap(const QString& path, qreal ratio) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
}  // namespace

Picture::Picture(QPixmap normal, QPixmap doubleResolution)
    : normal_(std::move(normal)), double_(std::move(doubleResolution)) {}

Picture::Picture(QPixmap normal, QString doubleResolutionFile)
    : normal_(std::move(normal)), doubleFile_(std::move(doubleResolutionFile)) {}

const QPixmap& Picture::Double() const {
    // The exchange clears the pending path, so the file is read at most once; after a failed read
    // double_ stays null and is not tried again.
    if (!doubleFile_.isEmpty()) double_ = loadPixmap(std::exchange(doubleFile_, QString()), 2.0);
    return double_;
}

// With no normal form the double one gives the size, e.g. a 64x64 file at ratio 2 gives 32x32.
QSize Picture::Size() const {
    const QPixmap& p = normal_.isNull() ? Double() : normal_;
    return (p.deviceIndependentSize()).toSize();
}

const QPixmap& Picture::ForPixelRatio(qreal ratio) const {
    // Above ratio 1 the double form wins when it loads; calling Double() here may read its file.
    if (ratio > 1.0 && !Double().isNull()) return double_;
    return normal_.isNull() ? Double() : normal_;
}

QIcon Picture::ToIcon() const {
    QIcon icon;
    if (!normal_.isNull()) icon.addPixmap(normal_);
    // Calling Double() means an icon always reads the pending double file.
    if (!Double().isNull()) icon.addPixmap(double_);
    return icon;
}

void SetResourceFolder(const QString& folder) { resourceFolderOverride() = folder; }

QString ResourceFolder() {
    const QString& folder = resourceFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

PicturePtr OpenPictureFromApp(const QString& normalFile, const QString& doubleFile) {
    QPixmap normal = loadPixmap(inResourceFolder(normalFile), 1.0);
    // The double path is stored unread, so a normal file alone is enough for a picture.
    if (!normal.isNull()) return std::make_shared<const Picture>(std::move(normal), inResourceFolder(doubleFile));
    // With no normal form the double file is read now, since nothing else could be shown.
    QPixmap twice = loadPixmap(inResourceFolder(doubleFile), 2.0);
    if (twice.isNull()) return nullptr;
    return std::make_shared<const Picture>(QPixmap(), std::move(twice));
}

PicturePtr CachedPicture::Get() {
    // A null result leaves cache_ empty, so the next Get tries the files again.
    if (!cache_) cache_ = OpenPictureFromApp(name_ + QStringLiteral(".png"), name_ + QStringLiteral("@2x.png"));
    return cache_;
}

}  // namespace framework
