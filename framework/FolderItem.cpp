/*
 * Wraps one absolute, cleaned path and asks the file system afresh on each call; its save info is
 * that path as UTF-8.
 */
#include "framework/FolderItem.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace framework {

// A relative path is resolved against the current working folder here, so later changes of that
// folder do not move the item.
FolderItem::FolderItem(const QString& path) : path_(QDir::cleanPath(QFileInfo(path).absoluteFilePath())) {}

FolderItemPtr FolderItem::Child(const QString& name) const {
    return std::make_shared<FolderItem>(path_ + QLatin1Char('/') + name);
}

bool FolderItem::Exists() const {
    return QFileInfo::exists(path_);
}

bool FolderItem::Directory() const {
    return QFileInfo(path_).isDir();
}

bool FolderItem::CreateAsFolder() const {
    // The mkdir result is not used: a folder that already exists also counts as success, and
    // missing parents are not created.
    QDir().mkdir(path_);
    return Directory();
}

QString FolderItem::NativePath() const {
    return QDir::toNativeSeparators(path_);
}

QByteArray FolderItem::GetSaveInfo() const {
    return path_.toUtf8();
}

FolderItemPtr FolderItem::FromSaveInfo(const QByteArray& info) {
    const QString path = QString::fromUtf8(info);
    if (path.isEmpty() || path.contains(QChar(0)) || !QDir::isAbsolutePath(path)) return nullptr;
    return std::make_shared<FolderItem>(path);
}

namespace SpecialFolder {
FolderItemPtr ApplicationData() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (path.isEmpty()) return nullptr;
    QDir().mkpath(path);
    return std::make_shared<FolderItem>(path);
}
}  // namespace SpecialFolder

}  // namespace framework
