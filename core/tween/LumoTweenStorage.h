#pragma once
// LumoTweenStorage: the memory a set keeps its tracks and clips in, so that one set's objects
// lie together: blocks of bytes filled one object after another and freed all at once when the
// storage goes. The blocks come from the engine's object memory, where the blocks of every set
// lie in the order the sets were made; a first block of the size a set like the last one needs
// keeps them close. Objects are made with New and owned through Ptr, whose
// deleter only runs the destructor; every Ptr must be gone before its storage.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

class LumoTweenStorage {
public:
    struct Destroy {
        template <class T>
        void operator()(T* object) const {
            object->~T();
        }
    };
    template <class T>
    using Ptr = std::unique_ptr<T, Destroy>;

    LumoTweenStorage();
    ~LumoTweenStorage();
    LumoTweenStorage(const LumoTweenStorage&) = delete;
    LumoTweenStorage& operator=(const LumoTweenStorage&) = delete;

    template <class T, class... Args>
    Ptr<T> New(Args&&... args) {
        void* place = Allocate(sizeof(T), alignof(T));
        return Ptr<T>(new (place) T(std::forward<Args>(args)...));
    }

    // Room for `size` bytes at `align` (at most 16); it stays where it is until the storage goes.
    void* Allocate(std::size_t size, std::size_t align);

    // The size of the first block, for a storage that has none yet: `bytes` rounded up, within
    // the sizes the object memory keeps (0 keeps the default).
    void SetFirstBlock(std::size_t bytes);
    // The bytes taken so far, padding included.
    std::size_t Used() const { return _used; }

private:
    struct Block {
        std::byte* bytes;
        std::size_t size;
    };
    std::vector<Block> _blocks;
    std::byte* _next = nullptr;
    std::size_t _left = 0;
    std::size_t _used = 0;
    std::size_t _firstBlock;
};
