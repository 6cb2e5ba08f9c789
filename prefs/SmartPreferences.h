#pragma once
#include <QString>
#include <memory>

#include "framework/Dictionary.h"
#include "framework/FolderItem.h"
#include "framework/Variant.h"

namespace CoreFoundation {
class CFType;
}

// The application's settings: key/value pairs held in memory and kept in
// <application-data folder>/<appName>/Preferences.plist. The file is read when the store is
// made (and on a forced Sync while nothing is changed) and rewritten whole only while there are
// unsaved changes. Faults of the folder or the file go to the debug log; the store then goes on
// with what it holds in memory and never throws from its operations.
//
// Nothing that was on disk is lost: a file that could not be read is moved aside to
// Preferences.plist.unreadable (replacing an older one) before the first write takes its place,
// and a value the file could not carry is refused when it is set, so it cannot stop the other
// settings from being saved.
class SmartPreferences {
public:
    // An empty appName raises framework::RuntimeException. The flag has no effect.
    SmartPreferences(const QString& appName, bool flag);
    virtual ~SmartPreferences();  // writes unsaved changes
    SmartPreferences(const SmartPreferences&) = delete;
    SmartPreferences& operator=(const SmartPreferences&) = delete;

    // Writes while there are unsaved changes; with force and nothing changed, reads the file
    // again and merges it into memory. Otherwise touches no file.
    virtual void Sync(bool force);
    // Stores the value and marks the store changed, only when the key is new or the value
    // differs from the stored one. A value the file cannot carry (see XMLDictionary::Writable)
    // is refused with a line in the debug log; the key keeps what it held.
    virtual void Value(const QString& key, const framework::Variant& value);
    // The stored value unless it is Nil; otherwise def, stored first when store is true.
    virtual framework::Variant Value(const QString& key, const framework::Variant& def, bool store);
    // The folder that holds the file (created when create is true), or null after logging why not.
    virtual framework::FolderItemPtr AppSupportFolder(bool create);
    // The stored dictionary itself; a new unstored one when the key holds Nil or is missing;
    // null for any other value.
    virtual framework::DictionaryPtr ValueAsDict(const QString& key);
    // The stored array itself; a new unstored one when the key holds Nil or is missing; null
    // for any other value.
    virtual framework::VariantArrayPtr ValueAsArray(const QString& key);
    virtual void Remove(const QString& key);
    virtual bool HasKey(const QString& key);  // also when the stored value is Nil

    bool IsDirty() const { return mUseAppSupportFolder && mIsDirty; }

protected:
    // A store that keeps its values in memory only and touches no file.
    SmartPreferences() : mUseAppSupportFolder(true), mMemoryOnly(true), mPrefsDict(framework::NewDictionary()) {}

private:
    friend struct SmartPreferencesConversion;

    void syncPrefsFile();
    bool keepUnreadableFile(const framework::FolderItem& file);

    // Conversion of a stored value to the property-list wrapper objects (nothing calls it).
    std::shared_ptr<CoreFoundation::CFType> toCFType(const framework::Variant& value);
    framework::VariantArray arrayFromDictionary(const QList<framework::DictionaryPtr>& values);
    static framework::VariantArray arrayFromBoolean(const QList<bool>& values);
    static framework::VariantArray arrayFromString(const QList<QString>& values);
    static framework::VariantArray arrayFromSingle(const QList<float>& values);
    static framework::VariantArray arrayFromInteger(const QList<qint64>& values);
    static framework::VariantArray arrayFromDouble(const QList<double>& values);
    static framework::VariantArray arrayFromDate(const QList<framework::Date>& values);
    static framework::VariantArray arrayFromObject(const QList<framework::ObjectPtr>& values);
    static framework::VariantArray arrayFromLong(const QList<qint64>& values);

    bool mUseAppSupportFolder = false;
    bool mMemoryOnly = false;  // the fallback store: holds values, never reads or writes a file
    bool mIsDirty = false;
    bool mFileUnreadable = false;  // the file on disk failed its last read and is not yet kept
    framework::DictionaryPtr mPrefsDict;
    QString mAppName;
};
