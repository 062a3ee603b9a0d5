#include "core/tween/LumoTweenStorage.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ObjectMemory.h"

namespace {
// A set of three tracks of two clips each fits the first block, so that it lies in one piece.
constexpr std::size_t kFirstBlock = 1024;
constexpr std::size_t kBlock = engine::ObjectMemory::kMaxSize;
}  // namespace

LumoTweenStorage::~LumoTweenStorage() {
    for (const Block& block : _blocks) engine::ObjectMemory::Release(block.bytes, block.size);
}

void* LumoTweenStorage::Allocate(std::size_t size, std::size_t align) {
    auto pad = [&]() -> std::size_t {
        const auto at = reinterpret_cast<std::uintptr_t>(_next);
        return (align - at % align) % align;
    };
    if (!_next || pad() + size > _left) {
        const std::size_t block = std::max(_blocks.empty() ? kFirstBlock : kBlock, size + align);
        _blocks.push_back({static_cast<std::byte*>(engine::ObjectMemory::Allocate(block)), block});
        _next = _blocks.back().bytes;
        _left = block;
    }
    const std::size_t skip = pad();
    void* place = _next + skip;
    _next += skip + size;
    _left -= skip + size;
    return place;
}
