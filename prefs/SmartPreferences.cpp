/*
 * Keeps the settings in an in-memory dictionary with a dirty flag and moves them to and from the
 * file through XMLDictionary. The constructor reads the file; the setters and Remove mark the
 * store dirty only on a real change; Sync and the destructor write. syncPrefsFile picks its
 * direction from IsDirty(): it writes while dirty and reads otherwise. A failed read sets
 * mFileUnreadable, and the next write must first move that file aside.
 */
#include "prefs/SmartPreferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>

#include "framework/DebugLog.h"
#include "framework/Exceptions.h"
#include "prefs/XMLDictionary.h"

using framework::DebugLog;
using framework::Variant;

namespace {
const QString kFileName = QStringLiteral("Preferences.plist");
}

SmartPreferences::SmartPreferences(const QString& appName, bool /*flag*/) {
    if (appName.isEmpty()) throw framework::RuntimeException();
    mUseAppSupportFolder = true;
    mAppName = appName;
    mPrefsDict = framework::NewDictionary();
    // Nothing is dirty yet, so this reads the file and does not create the folder.
    syncPrefsFile();
}

SmartPreferences::~SmartPreferences() {
    // Changes not yet saved are written here. A failed write only logs.
    if (IsDirty()) Sync(false);
}

void SmartPreferences::Sync(bool force) {
    if (!mUseAppSupportFolder) return;
    if (force || IsDirty()) syncPrefsFile();
}

framework::FolderItemPtr SmartPreferences::AppSupportFolder(bool create) {
    if (!mUseAppSupportFolder) return nullptr;
    const auto appData = framework::SpecialFolder::ApplicationData();
    if (!appData || !appData->Exists()) {
        DebugLog(QStringLiteral("Can't locate app data folder"));
        return nullptr;
    }
    auto folder = appData->Child(mAppName);
    if (!folder->Exists()) {
        // A missing folder is returned without creating it. The caller checks Exists() before
        // using it.
        if (!create) return folder;
        if (!folder->CreateAsFolder()) {
            DebugLog(QStringLiteral("Can't create App data folder at: ") + folder->NativePath());
            return nullptr;
        }
    }
    if (folder->Directory()) return folder;
    DebugLog(QStringLiteral("App data folder not a dir at: ") + folder->NativePath());
    return nullptr;
}

void SmartPreferences::syncPrefsFile() {
    if (mMemoryOnly) return;
    // The folder is created only when there is something to write; a plain read never creates it.
    const auto folder = AppSupportFolder(IsDirty());
    if (!folder || !folder->Exists()) return;
    const auto file = folder->Child(kFileName);
    // Nothing thrown while reading or writing may leave the store: it reports the failure like
    // a refused file and goes on with what it holds.
    if (IsDirty()) {
        // If the unreadable file cannot be moved aside, the write is skipped, so the file is never
        // overwritten.
        if (mFileUnreadable && !keepUnreadableFile(*file)) {
            DebugLog(QStringLiteral("Can't save prefs at: ") + file->NativePath());
            return;
        }
        bool saved = false;
        try {
            saved = XMLDictionary::SaveXML(mPrefsDict, *file, true, true);
        } catch (const std::exception&) {
            saved = false;
        }
        // The dirty flag is cleared only after a successful save, so a later Sync or the
        // destructor tries again.
        if (saved)
            mIsDirty = false;
        else
            DebugLog(QStringLiteral("Can't save prefs at: ") + file->NativePath());
        return;
    }
    if (!file->Exists()) return;
    bool loaded = false;
    try {
        loaded = XMLDictionary::LoadXML(mPrefsDict, *file);
    } catch (const std::exception&) {
        loaded = false;
    }
    // A later successful read clears the flag, so an unreadable file is only moved aside while its
    // last read failed.
    mFileUnreadable = !loaded;
    if (!loaded) DebugLog(QStringLiteral("Can't read prefs at: ") + file->NativePath());
}

bool SmartPreferences::keepUnreadableFile(const framework::FolderItem& file) {
    // Whatever stands under the name that is not a folder (a damaged or foreign file, one this
    // process may not read, a pipe, a link) moves aside whole: no byte of it needs reading.
    const QString path = file.Path();
    const QFileInfo entry(path);
    // exists() follows links, so a broken link reports false. isSymLink keeps it counted as
    // present so it is moved aside too.
    if (!entry.exists() && !entry.isSymLink()) {
        mFileUnreadable = false;  // gone meanwhile: nothing to keep
        return true;
    }
    if (entry.isDir()) return true;  // the write fails on its own and the folder stays
    const QString kept = path + QStringLiteral(".unreadable");
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0) return false;
    // Cleared only after a successful move, so a failed rename blocks every write until one
    // succeeds.
    mFileUnreadable = false;
    DebugLog(QStringLiteral("Kept unreadable prefs at: ") + QDir::toNativeSeparators(kept));
    return true;
}

void SmartPreferences::Value(const QString& key, const Variant& value) {
    if (!mUseAppSupportFolder) return;
    if (!XMLDictionary::Writable(value)) {
        DebugLog(QStringLiteral("Can't store pref value for key: ") + key);
        return;
    }
    const Variant k(key);
    // Setting an equal value leaves the store clean and causes no write.
    if (mPrefsDict->HasKey(k) && mPrefsDict->Value(k) == value) return;
    mPrefsDict->Value(k, value);
    mIsDirty = true;
}

Variant SmartPreferences::Value(const QString& key, const Variant& def, bool store) {
    if (!mUseAppSupportFolder) return def;
    // A stored Nil cannot be told apart from a missing key here, so def is returned, although
    // HasKey reports true.
    const Variant stored = mPrefsDict->Lookup(Variant(key), Variant());
    if (!stored.isNil()) return stored;
    // Goes through the setter, so a def the file cannot carry is refused and is still returned.
    if (store) Value(key, def);
    return def;
}

framework::DictionaryPtr SmartPreferences::ValueAsDict(const QString& key) {
    const Variant v = Value(key, Variant(), false);
    if (v.isNil()) return framework::NewDictionary();
    return v.toDictionary();
}

framework::VariantArrayPtr SmartPreferences::ValueAsArray(const QString& key) {
    const Variant v = Value(key, Variant(), false);
    if (v.isNil()) return std::make_shared<framework::VariantArray>();
    return v.toArray();
}

void SmartPreferences::Remove(const QString& key) {
    if (!mUseAppSupportFolder) return;
    const Variant k(key);
    // Removing a missing key does not mark the store dirty.
    if (!mPrefsDict->HasKey(k)) return;
    mPrefsDict->Remove(k);
    mIsDirty = true;
}

bool SmartPreferences::HasKey(const QString& key) {
    return mUseAppSupportFolder && mPrefsDict->HasKey(Variant(key));
}
