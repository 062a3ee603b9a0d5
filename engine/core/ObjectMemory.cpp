#include "engine/core/ObjectMemory.h"

#include <cstddef>
#include <new>
#include <vector>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = ObjectMemory::kAlignment;
static_assert(alignof(std::max_align_t) <= ObjectMemory::kAlignment);
constexpr std::size_t kClasses = ObjectMemory::kMaxSize / kStep;
constexpr std::size_t kSlabSize = 64 * 1024;

// Released blocks of each size as a stack of addresses (not a list through the blocks, whose
// every step would wait for a cold block to be read).
struct Pools {
    std::vector<void*> free[kClasses];
    // The unused end of the slab each size carves from.
    char* next[kClasses] = {};
    char* end[kClasses] = {};
};

Pools& Local() {
    // Never destroyed: blocks may be released after the thread's other statics are gone.
    thread_local Pools* pools = new Pools();
    return *pools;
}

}  // namespace

void* ObjectMemory::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kMaxSize) return ::operator new(size);
    const std::size_t c = (size - 1) / kStep;
    Pools& p = Local();
    if (!p.free[c].empty()) {
        void* b = p.free[c].back();
        p.free[c].pop_back();
        return b;
    }
    const std::size_t block = (c + 1) * kStep;
    if (p.next[c] == nullptr || static_cast<std::size_t>(p.end[c] - p.next[c]) < block) {
        p.next[c] = static_cast<char*>(::operator new(kSlabSize));
        p.end[c] = p.next[c] + kSlabSize;
    }
    void* out = p.next[c];
    p.next[c] += block;
    return out;
}

void ObjectMemory::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size == 0 || size > kMaxSize) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = (size - 1) / kStep;
    std::vector<void*>& free = Local().free[c];
    try {
        free.push_back(block);
    } catch (...) {
        // No room to note it: the block is left unused rather than lost track of unsafely.
    }
}

}  // namespace engine
