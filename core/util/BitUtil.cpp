/*
 * Builds, writes and reads bit fields through one Mask helper. The work is done on unsigned
 * values, where shifts and wrap-around are well defined, and cast back at the end.
 */
#include "core/util/BitUtil.h"

#include <string>

#include "engine/core/Log.h"

namespace {

// Shifting by 32 or more is undefined in C++; the cut to 0..31 prevents it, and turns -1 into 31.
uint32_t Shift(int32_t count) { return static_cast<uint32_t>(count) & 31u; }

uint32_t Mask(int32_t startBit, int32_t length) {
    const int32_t end = static_cast<int32_t>(static_cast<uint32_t>(startBit) + static_cast<uint32_t>(length));
    if (end <= startBit) return 0u;
    const int64_t count = static_cast<int64_t>(end) - startBit;
    // 32 or more positions cover each bit, so the loop below runs at most 31 times.
    if (count >= 32) return 0xFFFFFFFFu;
    uint32_t mask = 0u;
    // Positions wrap: start 30 with length 4 sets bits 30, 31, 0 and 1.
    for (int32_t i = startBit; i < end; ++i) mask |= 1u << Shift(i);
    return mask;
}

}  // namespace

int32_t BitUtil::CreateMask(int32_t startBit, int32_t length) {
    return static_cast<int32_t>(Mask(startBit, length));
}

int32_t BitUtil::CreateInverseMask(int32_t startBit, int32_t length) {
    return static_cast<int32_t>(~Mask(startBit, length));
}

void BitUtil::SetBits(int32_t startBit, int32_t length, int32_t bits, int32_t& container) {
    const uint32_t kept = static_cast<uint32_t>(container) & ~Mask(startBit, length);
    container = static_cast<int32_t>(kept | (static_cast<uint32_t>(bits) << Shift(startBit)));
}

void BitUtil::SetBits(int32_t startBit, bool val, int32_t& container) {
    uint32_t value = static_cast<uint32_t>(container) & ~Mask(startBit, 1);
    if (val) value |= 1u << Shift(startBit);
    container = static_cast<int32_t>(value);
}

// For example, start 4 and count 4 on 0xB4 keep 0xB0 and return 11.
int32_t BitUtil::ReadBitsAsInt(int32_t startBit, int32_t bitCount, int32_t container) {
    const uint32_t field = static_cast<uint32_t>(container) & Mask(startBit, bitCount);
    return static_cast<int32_t>(field >> Shift(startBit));
}

bool BitUtil::ReadBitsAsBool(int32_t startBit, int32_t container) {
    return ((static_cast<uint32_t>(container) >> Shift(startBit)) & 1u) != 0u;
}

void BitUtil::PrintBits(int32_t container) {
    std::string text(32, '0');
    const uint32_t value = static_cast<uint32_t>(container);
    for (int i = 0; i < 32; ++i) {
        if (value & (1u << (31 - i))) text[static_cast<size_t>(i)] = '1';
    }
    engine::Log::Info(text);
}
