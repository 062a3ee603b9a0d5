#pragma once
// Bit-field helpers on 32-bit integers.
//
// Shift counts are taken modulo 32. The range starting at startBit is empty when
// startBit + length (with 32-bit wrap-around) is not above startBit.

#include <cstdint>

class BitUtil {
public:
    // Bits startBit .. startBit + length - 1 set (bit positions modulo 32); 0 for an empty range.
    static int32_t CreateMask(int32_t startBit, int32_t length);
    // The complement of CreateMask; all bits set for an empty range.
    static int32_t CreateInverseMask(int32_t startBit, int32_t length);
    // Clears the range, then ORs in bits << startBit. bits is not cut to length, so
    // excess high bits spill into the neighbouring fields.
    static void SetBits(int32_t startBit, int32_t length, int32_t bits, int32_t& container);
    // Clears the one bit startBit, then sets it when val is true.
    static void SetBits(int32_t startBit, bool val, int32_t& container);
    // The field read back as an unsigned value (no sign extension).
    static int32_t ReadBitsAsInt(int32_t startBit, int32_t bitCount, int32_t container);
    static bool ReadBitsAsBool(int32_t startBit, int32_t container);
    // Logs the 32 bits, most significant first.
    static void PrintBits(int32_t container);
};
