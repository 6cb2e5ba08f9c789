/*
 * Provides the native property-list wrappers on a platform without the native library: the string
 * bridge yields null references and empty text, so every wrapper stays null. What acts is the
 * byte-order handling of CFTypeID, the reference bookkeeping and type check of CFType, the packing
 * of array references and the dictionary count check. NaN, the infinities, true and false each go
 * through a once-only cache. That cache, like the default callbacks, first asks
 * requireCarbonFramework for the native bundle, whose lookup yields null, so the call throws
 * NilObjectException.
 */
#include "prefs/CoreFoundation.h"

#include <algorithm>
#include <cstring>

#include "framework/Exceptions.h"

namespace CoreFoundation {

namespace {

// The framework's native-string bridge has no native side here.
CFStringRef StringToCFString(const QString&) { return nullptr; }
void UnlockCFString(CFStringRef) {}
QString StringFromCFString(CFStringRef) { return QString(); }

// A once-computed value: the flag is set before computing, so a computation that raises leaves
// the cache null for good.
template <typename T, typename Compute>
std::shared_ptr<T> cached(bool& done, std::shared_ptr<T>& value, Compute compute) {
    // A second NaN() call after the first one threw returns the null cached value instead of
    // throwing again, because done was already set.
    if (done) return value;
    done = true;
    value = compute();
    return value;
}

// Every lookup of a shared constant starts at the native framework bundle, which is missing.
std::shared_ptr<framework::Object> requireCarbonFramework() {
    // The bundle itself is cached, so the bundle lookup runs once; this null check and its throw
    // repeat on every call.
    auto bundle = CFBundle::CarbonFramework();
    if (!bundle) throw framework::NilObjectException();
    return bundle;
}

}  // namespace

// ---- CFTypeID ----

QByteArray CFTypeID::StringValue(bool littleEndian) const {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        // For value 0x01020304, littleEndian gives the bytes 04 03 02 01 and otherwise 01 02 03
        // 04.
        const int shift = littleEndian ? 8 * i : 8 * (3 - i);
        bytes[i] = static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

void CFTypeID::SetStringValue(bool littleEndian, const QByteArray& text) {
    // The record's memory order is little-endian; never read past a short text.
    quint32 v = 0;
    // Text bytes {0x01, 0x02} build v = 0x0201. Without littleEndian the swap below turns this
    // into 0x01020000, so the first byte is the most significant.
    for (int i = 0; i < std::min<qsizetype>(4, text.size()); ++i)
        v |= static_cast<quint32>(static_cast<unsigned char>(text[i])) << (8 * i);
    value = v;
    if (!littleEndian) EndianSwap();
}

void CFTypeID::EndianSwap() {
    // Reverses the four bytes, for example 0x01020304 becomes 0x04030201. Applying it twice gives
    // back the first value.
    value = ((value & 0xFFu) << 24) | ((value & 0xFF00u) << 8) | ((value >> 8) & 0xFF00u) | (value >> 24);
}

// ---- CFType ----

CFType::CFType(void* ref, bool hasOwnership) {
    // Adopts before the check, so the destructor's Release also balances a reference whose type
    // check throws.
    AdoptNoVerify(ref, hasOwnership);
    VerifyType();
}

CFType::~CFType() {
    Release(mRef);
}

void CFType::AdoptNoVerify(void* ref, bool hasOwnership) {
    // A borrowed reference is retained here, so the Release in the destructor is matched whether
    // or not the caller handed over ownership.
    if (!hasOwnership && ref) Retain(ref);
    mRef = ref;
}

void CFType::VerifyType() {
    if (IsNULL()) return;
    // A null reference passes unchecked. Otherwise the wrapper class's native type must match the
    // object's type, or TypeMismatchException is thrown.
    if (TypeValue(Event_ClassID()) != TypeValue(TypeID())) throw framework::TypeMismatchException();
}

bool CFType::Equals(const CFType* other) const {
    return mRef == nullptr && other == nullptr;
}

int CFType::Operator_Compare(const CFType* other) const {
    if (!other) return 1;
    // Only the reference identity is compared, so two wrappers of one native object give 0. A null
    // other or a different reference gives 1, never a negative order.
    return Reference() == other->Reference() ? 0 : 1;
}

CFTypePtr CFType::NewObject(void*, bool, qint64) {
    return nullptr;
}

// ---- subclasses ----

CFString::CFString(const QString& text) {
    // The native string is unlocked only after Operator_Convert has taken it, so the conversion
    // sees a live reference.
    const CFStringRef ref = StringToCFString(text);
    Operator_Convert(ref);
    UnlockCFString(ref);
}

void CFString::Operator_Convert(CFStringRef) {}

QString CFString::StringValue() const {
    return StringFromCFString(Operator_Convert());
}

CFNumberPtr CFNumber::SpecialValue(const QString&) {
    requireCarbonFramework();
    return nullptr;  // not reached: the symbol would be looked up in the bundle
}

CFNumberPtr CFNumber::NaN() {
    static bool done = false;
    static CFNumberPtr value;
    // The symbol is looked up only on the first call. Later calls return the cached result, even
    // when that result is null.
    return cached(done, value, [] { return SpecialValue(QStringLiteral("kCFNumberNaN")); });
}

CFNumberPtr CFNumber::PositiveInfinity() {
    static bool done = false;
    static CFNumberPtr value;
    return cached(done, value, [] { return SpecialValue(QStringLiteral("kCFNumberPositiveInfinity")); });
}

CFNumberPtr CFNumber::NegativeInfinity() {
    static bool done = false;
    static CFNumberPtr value;
    return cached(done, value, [] { return SpecialValue(QStringLiteral("kCFNumberNegativeInfinity")); });
}

CFBooleanPtr CFBoolean::Get(bool) {
    requireCarbonFramework();
    return nullptr;  // not reached: kCFBooleanTrue / kCFBooleanFalse would be looked up
}

CFBooleanPtr CFBoolean::GetTrue() {
    static bool done = false;
    static CFBooleanPtr value;
    return cached(done, value, [] { return Get(true); });
}

CFBooleanPtr CFBoolean::GetFalse() {
    static bool done = false;
    static CFBooleanPtr value;
    return cached(done, value, [] { return Get(false); });
}

void* CFArray::DefaultCallbacks() {
    requireCarbonFramework();
    return nullptr;  // not reached: kCFTypeArrayCallBacks
}

QByteArray CFArray::GetValuesAsCArray(const QList<CFTypePtr>& values) {
    if (values.isEmpty()) return QByteArray();
    // One slot of the machine's pointer size per value, so no reference is ever cut short.
    QByteArray block(values.size() * static_cast<qsizetype>(sizeof(void*)), '\0');
    for (qsizetype i = 0; i < values.size(); ++i) {
        // A null entry throws before the block is returned, so a partly filled block is never
        // handed out.
        if (!values[i]) throw framework::NilObjectException();
        void* ref = values[i]->Reference();
        std::memcpy(block.data() + i * static_cast<qsizetype>(sizeof(void*)), &ref, sizeof(void*));
    }
    return block;
}

CFDictionary::CFDictionary(const QList<CFTypePtr>& keys, const QList<CFTypePtr>& values) {
    // Two keys with three values throw here, before any native dictionary would be built.
    if (keys.size() != values.size()) throw framework::OutOfBoundsException();
}

void* CFDictionary::DefaultCallbacks(const QString&) {
    requireCarbonFramework();
    return nullptr;  // not reached
}

// ---- CFBundle ----

namespace CFBundle {
std::shared_ptr<framework::Object> CarbonFramework() {
    static bool done = false;
    static std::shared_ptr<framework::Object> value;
    return cached(done, value, [] { return NewCFBundleFromID(QStringLiteral("com.apple.Carbon")); });
}

std::shared_ptr<framework::Object> NewCFBundleFromID(const QString&) {
    return nullptr;
}
}  // namespace CFBundle

// ---- module functions ----

CFStringPtr CFString(const QString& text) {
    // The function named CFString hides the class inside this namespace, so the type is named
    // through the pointer alias.
    auto wrapper = std::make_shared<CFStringPtr::element_type>();
    const CFStringRef ref = StringToCFString(text);
    wrapper->Operator_Convert(ref);
    UnlockCFString(ref);
    return wrapper;
}

CFBooleanPtr CFBoolean(bool value) {
    // Each call for the same value returns the same cached singleton.
    return value ? CFBoolean::GetTrue() : CFBoolean::GetFalse();
}

CFNumberPtr CFNumber(double value) {
    return std::make_shared<CFNumberPtr::element_type>(framework::Variant(value));
}

CFNumberPtr CFNumber(qint64 value) {
    return std::make_shared<CFNumberPtr::element_type>(framework::Variant(value));
}

}  // namespace CoreFoundation
