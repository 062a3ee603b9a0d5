/*
 * Hands out memory from a list of blocks by moving _next forward, and returns all blocks to the
 * object memory in the destructor; single objects are never given back.
 */
#include "core/tween/LumoTweenStorage.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ObjectMemory.h"

namespace {
// A set of three tracks of two clips each fits the largest first block, so that it lies in one
// piece.
constexpr std::size_t kBlock = engine::ObjectMemory::kMaxSize;
constexpr std::size_t kSmallestFirstBlock = 128;
}  // namespace

LumoTweenStorage::LumoTweenStorage() : _firstBlock(kBlock) {}

void LumoTweenStorage::SetFirstBlock(std::size_t bytes) {
    if (!_blocks.empty() || bytes == 0) return;
    const std::size_t step = engine::ObjectMemory::kAlignment;
    _firstBlock = std::clamp((bytes + step - 1) / step * step, kSmallestFirstBlock, kBlock);
}

LumoTweenStorage::~LumoTweenStorage() {
    for (const Block& block : _blocks) engine::ObjectMemory::Release(block.bytes, block.size);
}

void* LumoTweenStorage::Allocate(std::size_t size, std::size_t align) {
    // Bytes up to the next aligned address: at 20 with align 8 it is 4; at 24 the outer modulo
    // turns 8 into 0.
    auto pad = [&]() -> std::size_t {
        const auto at = reinterpret_cast<std::uintptr_t>(_next);
        return (align - at % align) % align;
    };
    if (!_next || pad() + size > _left) {
        // size + align leaves room for the worst padding in a fresh block. What was left of the
        // old block is not used again.
        const std::size_t block = std::max(_blocks.empty() ? _firstBlock : kBlock, size + align);
        _blocks.push_back({static_cast<std::byte*>(engine::ObjectMemory::Allocate(block)), block});
        _next = _blocks.back().bytes;
        _left = block;
    }
    const std::size_t skip = pad();
    void* place = _next + skip;
    _next += skip + size;
    _left -= skip + size;
    _used += skip + size;
    return place;
}
