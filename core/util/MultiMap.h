#pragma once
// A map from a key to a list of values; keys are kept in the order first seen.

#include <map>
#include <vector>

template <typename K, typename V>
class MultiMap {
public:
    // Appends the value to the key's list.
    void Add(const K& key, const V& value) { (*this)[key].push_back(value); }

    // The key's list; a missing key gets an empty list, so reading adds keys.
    std::vector<V>& operator[](const K& key) {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) {
            it = _dictionary.emplace(key, std::vector<V>{}).first;
            _order.push_back(key);
        }
        return it->second;
    }

    const std::vector<K>& Keys() const { return _order; }

private:
    std::map<K, std::vector<V>> _dictionary;
    std::vector<K> _order;
};
