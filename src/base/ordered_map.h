/// A map that iterates in insertion order. It searches in a straight line, which suits up to a few hundred entries.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace nuvora {

/// As with a vector, adding or erasing invalidates iterators and references.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    /// Null when the key is absent.
    const V* Find(const K& key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    V ValueOr(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    bool contains(const K& key) const { return Find(key) != nullptr; }

    const V& at(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("no such key");
    }
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : _entries.emplace_back(key, V{}).second;
    }
    bool erase(K key) {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
};

}  // namespace nuvora
