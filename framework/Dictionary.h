#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/Variant.h"

namespace framework {

// Key/value store of variants. Entries keep the order in which their keys were first stored;
// keys compare exactly (text keys case-sensitively). Shared by reference (DictionaryPtr).
class Dictionary : public Object {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    bool HasKey(const Variant& key) const { return index_.count(key) != 0; }

    // The value under key, or def when the key is missing.
    Variant Lookup(const Variant& key, const Variant& def) const;
    // The value under key; Nil when the key is missing.
    Variant Value(const Variant& key) const { return Lookup(key, Variant()); }
    // Stores value under key: replaces it in place when present, else appends the entry.
    void Value(const Variant& key, const Variant& value);

    // The key and value at an index, 0 to Count() - 1; out of range raises OutOfBoundsException.
    Variant Key(int index) const;
    Variant ValueAt(int index) const;

    void Remove(const Variant& key);  // a missing key changes nothing
    void Clear();
    std::vector<Variant> Keys() const;

private:
    std::vector<std::pair<Variant, Variant>> entries_;
    std::unordered_map<Variant, size_t, VariantHash> index_;
};

inline DictionaryPtr NewDictionary() { return std::make_shared<Dictionary>(); }

}  // namespace framework
