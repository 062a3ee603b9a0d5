#pragma once
// A list of 2D points kept for reuse: clear() keeps the storage, and Extend hands out room for
// more points without setting them first (the storage past size() holds whatever an earlier
// fill left there). Used for the curve points of one frame, which are refilled every frame.

#include <cstddef>
#include <vector>

#include "engine/math/Vector2.h"

class PointBuffer {
public:
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    void clear() { _size = 0; }

    engine::Vector2* data() { return _storage.data(); }
    const engine::Vector2* data() const { return _storage.data(); }
    engine::Vector2* begin() { return data(); }
    engine::Vector2* end() { return data() + _size; }
    const engine::Vector2* begin() const { return data(); }
    const engine::Vector2* end() const { return data() + _size; }
    engine::Vector2& operator[](size_t i) { return _storage[i]; }
    const engine::Vector2& operator[](size_t i) const { return _storage[i]; }

    // Grows by n points, left for the caller to write; returns the first of them.
    engine::Vector2* Extend(size_t n) {
        const size_t from = _size;
        if (_storage.size() < from + n) Grow(from + n);
        _size = from + n;
        return _storage.data() + from;
    }
    void push_back(const engine::Vector2& p) { *Extend(1) = p; }

private:
    // At least doubles, so refills settle on one storage.
    void Grow(size_t needed) { _storage.resize(needed > 2 * _storage.size() ? needed : 2 * _storage.size()); }

    std::vector<engine::Vector2> _storage;
    size_t _size = 0;
};
