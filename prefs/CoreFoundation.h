#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

#include "framework/Object.h"
#include "framework/Variant.h"

// Wrappers for the property-list objects of a desktop's native plist library. No such library
// exists on this platform, so every wrapper holds a null reference and answers zero, false,
// null or an empty text; operations that would change a native object do nothing. What acts is
// the reference bookkeeping, the comparisons, the dictionary constructor's count check, the
// cached singletons and the native-bundle lookups, which fail with NilObjectException.
namespace CoreFoundation {

class CFType;
using CFTypePtr = std::shared_ptr<CFType>;
using CFStringRef = const void*;

// A 4-byte native type number, by value.
struct CFTypeID {
    quint32 value = 0;

    // The 4 bytes as text, least significant first when littleEndian.
    QByteArray StringValue(bool littleEndian) const;
    // Takes up to 4 bytes of text (a shorter text leaves the rest zero), most significant
    // first unless littleEndian.
    void SetStringValue(bool littleEndian, const QByteArray& text);
    void EndianSwap();
};

class CFPropertyList {
public:
    virtual ~CFPropertyList() = default;
    virtual void* Reference() const = 0;
};

class CFType : public framework::Object {
public:
    CFType(void* ref, bool hasOwnership);
    ~CFType() override;

    QString Description() const { return QString(); }

    virtual bool Equals(const CFType* other) const;
    virtual CFTypeID TypeID() const { return CFTypeID(); }
    virtual qint64 RefCount() const { return RefCount(mRef); }
    virtual quint32 Hash() const { return 0; }
    virtual void Show() const {}
    virtual void Retain() const { Retain(mRef); }
    virtual void Release() const { Release(mRef); }
    virtual int Operator_Compare(const CFType* other) const;
    virtual void* Reference() const { return mRef; }
    virtual bool IsNULL() const { return mRef == nullptr; }
    explicit operator void*() const { return Reference(); }

    static CFTypePtr NewObject(void* ref, bool hasOwnership, qint64 type);
    static void Retain(void*) {}
    static void Release(void*) {}
    static qint64 RefCount(void*) { return 0; }
    static quint32 TypeValue(CFTypeID id) { return id.value; }
    static QString TypeDescription(CFTypeID) { return QString(); }

protected:
    CFType() = default;
    // The native type a class wraps; a class without its own answer gives an all-zero record.
    virtual CFTypeID Event_ClassID() const { return CFTypeID(); }

private:
    void VerifyType();
    void AdoptNoVerify(void* ref, bool hasOwnership);

    void* mRef = nullptr;
};

class CFString : public CFType, public CFPropertyList {
public:
    CFString() = default;
    explicit CFString(const QString& text);
    void* Reference() const override { return CFType::Reference(); }
    static CFTypeID ClassID() { return CFTypeID(); }

    void Operator_Convert(CFStringRef ref);  // from a native string: nothing to hold here
    CFStringRef Operator_Convert() const { return nullptr; }
    QString StringValue() const;

protected:
    CFTypeID Event_ClassID() const override { return ClassID(); }
};

class CFNumber : public CFType, public CFPropertyList {
public:
    CFNumber() = default;
    explicit CFNumber(const framework::Variant&) {}
    void* Reference() const override { return CFType::Reference(); }
    static CFTypeID ClassID() { return CFTypeID(); }

    qint64 IntegerValue() const { return 0; }
    double DoubleValue() const { return 0.0; }
    qint64 Int64Value() const { return 0; }
    bool IsFloat() const { return false; }
    qint64 Type() const { return 0; }
    framework::Variant Value() const { return framework::Variant(); }

    static std::shared_ptr<CFNumber> NaN();
    static std::shared_ptr<CFNumber> PositiveInfinity();
    static std::shared_ptr<CFNumber> NegativeInfinity();

protected:
    CFTypeID Event_ClassID() const override { return ClassID(); }

private:
    static std::shared_ptr<CFNumber> SpecialValue(const QString& symbol);
};

class CFBoolean : public CFType, public CFPropertyList {
public:
    void* Reference() const override { return CFType::Reference(); }
    static CFTypeID ClassID() { return CFTypeID(); }
    explicit operator bool() const { return false; }

    static std::shared_ptr<CFBoolean> GetTrue();
    static std::shared_ptr<CFBoolean> GetFalse();

protected:
    CFTypeID Event_ClassID() const override { return ClassID(); }

private:
    static std::shared_ptr<CFBoolean> Get(bool value);
};

class CFArray : public CFType, public CFPropertyList {
public:
    CFArray() = default;
    explicit CFArray(const QList<CFTypePtr>&) {}
    void* Reference() const override { return CFType::Reference(); }
    static CFTypeID ClassID() { return CFTypeID(); }

    virtual std::shared_ptr<CFArray> Clone() const { return nullptr; }
    CFTypePtr Value(qint64) const { return nullptr; }
    qint64 Count() const { return 0; }

protected:
    CFTypeID Event_ClassID() const override { return ClassID(); }
    static void* DefaultCallbacks();

private:
    friend struct CoreFoundationAccess;
    // The references of the values, one pointer-sized slot each; null for no values.
    static QByteArray GetValuesAsCArray(const QList<CFTypePtr>& values);
};

class CFMutableArray : public CFArray {
public:
    CFMutableArray() = default;
    explicit CFMutableArray(qint64 /*capacity*/) {}
    void Value(qint64, const CFTypePtr&) {}
    using CFArray::Value;
    void Append(const CFTypePtr&) {}
};

class CFDictionary : public CFType, public CFPropertyList {
public:
    CFDictionary() = default;
    // Raises OutOfBoundsException when the two lists differ in length.
    CFDictionary(const QList<CFTypePtr>& keys, const QList<CFTypePtr>& values);
    explicit CFDictionary(const CFDictionary&) : CFType() {}
    void* Reference() const override { return CFType::Reference(); }
    static CFTypeID ClassID() { return CFTypeID(); }

    CFTypePtr Value(const CFTypePtr&) const { return nullptr; }
    bool HasKey(const CFTypePtr&) const { return false; }
    QList<CFTypePtr> Keys() const { return {}; }
    bool HasValue(const CFTypePtr&) const { return false; }
    qint64 Count() const { return 0; }

protected:
    CFTypeID Event_ClassID() const override { return ClassID(); }
    static void* DefaultCallbacks(const QString& symbol);
};

class CFMutableDictionary : public CFDictionary {
public:
    CFMutableDictionary() = default;
    void Clear() {}
    void Remove(const CFTypePtr&) {}
    void Value(const CFTypePtr&, const CFTypePtr&) {}
    using CFDictionary::Value;
};

namespace CFBundle {
// The native framework bundle that would hold the shared constants; there is none here.
std::shared_ptr<framework::Object> CarbonFramework();
std::shared_ptr<framework::Object> NewCFBundleFromID(const QString& id);
}  // namespace CFBundle

// Module functions. They share their names with the classes and so hide them as plain names
// from here on; the aliases name the types.
using CFStringPtr = std::shared_ptr<CFString>;
using CFBooleanPtr = std::shared_ptr<CFBoolean>;
using CFNumberPtr = std::shared_ptr<CFNumber>;

CFStringPtr CFString(const QString& text);
CFBooleanPtr CFBoolean(bool value);
CFNumberPtr CFNumber(double value);
CFNumberPtr CFNumber(qint64 value);

}  // namespace CoreFoundation
