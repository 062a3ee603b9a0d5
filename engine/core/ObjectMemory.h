#pragma once
// ObjectMemory: where objects of a scene (GameObjects, components) and their transform cores live.
// Blocks of a few sizes (16-byte steps up to kMaxSize) are carved in order from large slabs and
// kept on a free list per size when released, so a world of many small objects is laid out in
// the order it was made, and making and destroying them never goes through the general heap's
// merging of neighbours. Each thread has its own lists (scene objects are made and destroyed on
// their engine's thread); slabs are kept for reuse for the life of the process. Larger sizes,
// and every size in builds with AddressSanitizer (so that it sees each block's life), use the
// general heap.

#include <cstddef>

namespace engine {

class ObjectMemory {
public:
    static constexpr std::size_t kMaxSize = 1024;
    // Every block is aligned to this; types that need more are not made here.
    static constexpr std::size_t kAlignment = 16;

    static void* Allocate(std::size_t size);
    // `size` as given to Allocate.
    static void Release(void* block, std::size_t size) noexcept;
};

}  // namespace engine
