/*
 * Checks masks, single bits and multi-bit fields packed into a 32-bit integer, mostly at the
 * edges: bit 31, full width, empty ranges and wrapped positions. SetBits changes the container
 * passed to it, and the read functions and CreateMask are compared with what it wrote.
 */
#include "core/util/BitUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(BitUtilTest, MasksOfRanges) {
    EXPECT_EQ(BitUtil::CreateMask(4, 4), 0xF0);
    EXPECT_EQ(BitUtil::CreateMask(0, 1), 1);
    EXPECT_EQ(BitUtil::CreateMask(31, 1), static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(BitUtil::CreateMask(0, 32), -1);
    // A length over 32 gives the same full mask as 32.
    EXPECT_EQ(BitUtil::CreateMask(0, 40), -1);
    // Bit positions past 31 wrap around.
    EXPECT_EQ(BitUtil::CreateMask(30, 4), static_cast<int32_t>(0xC0000003u));
    // Empty ranges: no length, negative length, or a start + length that wraps below start.
    EXPECT_EQ(BitUtil::CreateMask(4, 0), 0);
    EXPECT_EQ(BitUtil::CreateMask(4, -2), 0);
    EXPECT_EQ(BitUtil::CreateMask(2147483647, 1), 0);
    EXPECT_EQ(BitUtil::CreateInverseMask(4, 4), static_cast<int32_t>(0xFFFFFF0Fu));
    EXPECT_EQ(BitUtil::CreateInverseMask(4, 0), -1);
}

// Shift counts are taken modulo 32: 32 behaves as 0 and 33 as 1.
TEST(BitUtilTest, ShiftCountsWrapModulo32) {
    struct Case {
        int32_t startBit;
        int32_t expectedBit;
    };
    for (const Case c : {Case{0, 0}, Case{31, 31}, Case{32, 0}, Case{33, 1}}) {
        SCOPED_TRACE(c.startBit);
        // Shifts an unsigned 1, so that bit 31 can be reached without overflowing a signed int.
        const int32_t bit = static_cast<int32_t>(1u << c.expectedBit);
        int32_t container = 0;
        BitUtil::SetBits(c.startBit, true, container);
        EXPECT_EQ(container, bit);
        EXPECT_TRUE(BitUtil::ReadBitsAsBool(c.startBit, container));
        // The result is 1 even for bit 31, where a sign-extending shift would give -1.
        EXPECT_EQ(BitUtil::ReadBitsAsInt(c.startBit, 1, container), 1);
        BitUtil::SetBits(c.startBit, false, container);
        EXPECT_EQ(container, 0);

        container = 0;
        BitUtil::SetBits(c.startBit, 1, 1, container);
        EXPECT_EQ(container, bit);
        EXPECT_EQ(BitUtil::CreateMask(c.startBit, 1), bit);
    }
}

TEST(BitUtilTest, FieldsReadBackWithoutSignExtension) {
    EXPECT_EQ(BitUtil::ReadBitsAsInt(28, 4, -1), 15);
    EXPECT_EQ(BitUtil::ReadBitsAsInt(0, 32, -1), -1);
    int32_t container = 0;
    BitUtil::SetBits(8, 4, 0xA, container);
    BitUtil::SetBits(0, 8, 0x5C, container);
    EXPECT_EQ(container, 0xA5C);
    EXPECT_EQ(BitUtil::ReadBitsAsInt(8, 4, container), 0xA);
    // Clears 0xF00 from 0xA5C, which leaves 0x05C, then adds 0x300.
    BitUtil::SetBits(8, 4, 0x3, container);  // replaces only that field
    EXPECT_EQ(container, 0x35C);
}

TEST(BitUtilTest, ExcessBitsSpillIntoNeighbours) {
    int32_t container = 0;
    // The field covers only bits 4 and 5 (0x30), but the value is not cut to two bits: 0xF shifted
    // by 4 also sets bits 6 and 7. Callers must pass values that fit.
    BitUtil::SetBits(4, 2, 0xF, container);
    EXPECT_EQ(container, 0xF0);
}

TEST(BitUtilTest, OneBitAtTheTopStartClearsNothing) {
    int32_t container = static_cast<int32_t>(0x80000001u);
    // The position would wrap to bit 31, which is set here, but start + 1 overflows below start.
    // The mask is therefore empty, as in the range test, and bit 31 stays set.
    BitUtil::SetBits(2147483647, false, container);
    EXPECT_EQ(container, static_cast<int32_t>(0x80000001u));
}

TEST(BitUtilTest, PrintBitsMostSignificantFirst) {
    engine::LogCapture log;
    BitUtil::PrintBits(static_cast<int32_t>(0x80000005u));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "10000000000000000000000000000101");
}

}  // namespace
