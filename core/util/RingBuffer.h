#pragma once
// Fixed-capacity ring of the most recent values.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Color.h"

// The value of a never-written slot: T's default, except all-zero (clear) for colours.
template <typename T>
struct RingBufferDefault {
    static T Value() { return T{}; }
};
template <>
struct RingBufferDefault<engine::Color> {
    static engine::Color Value() { return engine::Color(0.0f, 0.0f, 0.0f, 0.0f); }
};

template <typename T>
class RingBuffer {
public:
    // A capacity below 1 is refused with an error: the ring then holds nothing and
    // ignores Add.
    explicit RingBuffer(int size) : m_length(size < 1 ? 0 : size), m_buffer(static_cast<size_t>(m_length), RingBufferDefault<T>::Value()) {
        if (size < 1) {
            engine::Log::Error("[RingBuffer] Capacity must be at least 1, got " + std::to_string(size) +
                               "; the ring holds nothing.");
        }
    }

    // The slot after the current one.
    int Next() const { return m_current >= m_length - 1 ? 0 : m_current + 1; }
    // The slot before the current one.
    int Prev() const { return m_current <= 0 ? m_length - 1 : m_current - 1; }
    // Number of values held, 0 to the capacity.
    int Size() const { return m_size; }

    // Stores the value as the most recent; the oldest is overwritten once full.
    void Add(const T& value) {
        if (m_length < 1) return;
        m_current = Next();
        m_buffer[static_cast<size_t>(m_current)] = value;
        if (m_size < m_length) ++m_size;
    }

    // The value in the current slot (a never-written slot holds the default above).
    T Last() const { return m_length < 1 ? RingBufferDefault<T>::Value() : m_buffer[static_cast<size_t>(m_current)]; }

    // The i-th most recent value (0 = the latest); the default outside 0..Size()-1.
    T ValueAt(int i) const {
        if (i < 0 || i >= m_size) return RingBufferDefault<T>::Value();
        return m_buffer[static_cast<size_t>(GetIndex(i))];
    }

    // The slot of the i-th most recent value; 0 for i at least Size().
    int GetIndex(int i) const {
        if (i >= m_size) return 0;
        int index = m_current - i;
        if (index < 0) index += m_length;
        return index;
    }

    // Whether any slot holds the value, never-written slots included.
    bool Contains(const T& value) const {
        for (const T& item : m_buffer) {
            if (item == value) return true;
        }
        return false;
    }

    void Clear() {
        m_buffer.assign(static_cast<size_t>(m_length), RingBufferDefault<T>::Value());
        m_current = 0;
        m_size = 0;
    }

private:
    int m_length;
    std::vector<T> m_buffer;
    int m_current = 0;
    int m_size = 0;
};
