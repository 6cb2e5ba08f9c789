#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "framework/Object.h"

namespace framework {

class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;

// A place in the file system, existing or not. Holding one touches nothing on disk.
class FolderItem : public Object {
public:
    explicit FolderItem(const QString& path);

    // The item of that name inside this folder (it need not exist).
    FolderItemPtr Child(const QString& name) const;
    bool Exists() const;
    bool Directory() const;        // exists and is a folder
    bool CreateAsFolder() const;   // true when the folder exists afterwards
    QString NativePath() const;
    const QString& Path() const { return path_; }

    // A reference that survives a restart and names the same item again.
    QByteArray GetSaveInfo() const;
    static FolderItemPtr FromSaveInfo(const QByteArray& info);

private:
    QString path_;
};

namespace SpecialFolder {
// The user's application-data folder (QStandardPaths::GenericConfigLocation, which honours
// XDG_CONFIG_HOME), created when missing. Null when the system names none.
FolderItemPtr ApplicationData();
}  // namespace SpecialFolder

}  // namespace framework
