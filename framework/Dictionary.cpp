/*
 * Keeps entries in a vector in first-store order plus a hash map from each key to its vector
 * position. Lookups go through the map, while Key, ValueAt and Keys go through positions, and
 * every change keeps the two in step.
 */
#include "framework/Dictionary.h"

#include "framework/Exceptions.h"

namespace framework {

Variant Dictionary::Lookup(const Variant& key, const Variant& def) const {
    const auto it = index_.find(key);
    return it == index_.end() ? def : entries_[it->second].second;
}

void Dictionary::Value(const Variant& key, const Variant& value) {
    const auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = value;
        return;
    }
    // The new entry's position is the vector's size before the append.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, value);
}

Variant Dictionary::Key(int index) const {
    if (index < 0 || index >= Count()) throw OutOfBoundsException();
    return entries_[index].first;
}

Variant Dictionary::ValueAt(int index) const {
    if (index < 0 || index >= Count()) throw OutOfBoundsException();
    return entries_[index].second;
}

void Dictionary::Remove(const Variant& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return;
    const size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Later entries slid down one place, so their stored positions follow: removing b from a, b, c
    // moves c from 2 to 1.
    for (auto& [k, i] : index_)
        if (i > at) --i;
}

void Dictionary::Clear() {
    entries_.clear();
    index_.clear();
}

std::vector<Variant> Dictionary::Keys() const {
    std::vector<Variant> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
}

}  // namespace framework
