/*
 * Checks a fixed-size ring that is read by age, where 0 is the newest value. Add steps to the next
 * slot before it writes, so a fresh ring fills slot 1 first and slot 0 last. Reads outside the
 * stored values give the type's zero value, and a ring with an invalid capacity stays usable but
 * empty.
 */
#include "core/util/RingBuffer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace {

TEST(RingBufferTest, WrapsAndKeepsTheMostRecent) {
    RingBuffer<float> ring(3);
    // The four values go to slots 1, 2, 0 and 1, so 4 overwrites 1. By age, the slots are then 1,
    // 0, 2, as the GetIndex checks below expect.
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) ring.Add(v);
    EXPECT_EQ(ring.Size(), 3);
    EXPECT_EQ(ring.ValueAt(0), 4.0f);
    EXPECT_EQ(ring.ValueAt(1), 3.0f);
    EXPECT_EQ(ring.ValueAt(2), 2.0f);
    EXPECT_EQ(ring.ValueAt(3), 0.0f);
    EXPECT_EQ(ring.ValueAt(-1), 0.0f);
    EXPECT_EQ(ring.Last(), 4.0f);
    // The first value went to slot 1, so the fourth wrapped into slot 1 again.
    EXPECT_EQ(ring.GetIndex(0), 1);
    EXPECT_EQ(ring.GetIndex(1), 0);
    EXPECT_EQ(ring.GetIndex(2), 2);
    // An age that is out of range gives 0, which is also a real slot (age 1 has it here), so the
    // index alone does not tell whether a value exists.
    EXPECT_EQ(ring.GetIndex(3), 0);
    EXPECT_FALSE(ring.Contains(1.0f));
    EXPECT_TRUE(ring.Contains(2.0f));
}

TEST(RingBufferTest, FreshRingReadsDefaults) {
    RingBuffer<float> ring(4);
    EXPECT_EQ(ring.Size(), 0);
    EXPECT_EQ(ring.ValueAt(0), 0.0f);
    EXPECT_EQ(ring.Last(), 0.0f);
    EXPECT_TRUE(ring.Contains(0.0f));  // unwritten slots hold the default
    EXPECT_EQ(ring.Next(), 1);
    // Going back from slot 0 wraps to the last slot, 3.
    EXPECT_EQ(ring.Prev(), 3);
    ring.Add(7.0f);
    EXPECT_EQ(ring.Size(), 1);
    EXPECT_EQ(ring.GetIndex(0), 1);
    EXPECT_EQ(ring.ValueAt(0), 7.0f);
}

TEST(RingBufferTest, UnwrittenSlotsOfColoursAndVectorsAreAllZero) {
    RingBuffer<engine::Color> colours(2);
    EXPECT_EQ(colours.Last(), engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(colours.Contains(engine::Color(0, 0, 0, 0)));
    colours.Add(engine::Color(1, 0, 0, 1));
    // One value is stored, so age 1 reads as the default, with alpha 0 as well.
    EXPECT_EQ(colours.ValueAt(1), engine::Color(0, 0, 0, 0));
    RingBuffer<engine::Vector3> vectors(2);
    EXPECT_EQ(vectors.Last(), engine::Vector3::Zero());
}

TEST(RingBufferTest, CapacityOneOverwritesSlotZero) {
    RingBuffer<int> ring(1);
    ring.Add(5);
    ring.Add(6);
    EXPECT_EQ(ring.Size(), 1);
    // With one slot, the step forward always lands on slot 0 again.
    EXPECT_EQ(ring.GetIndex(0), 0);
    EXPECT_EQ(ring.ValueAt(0), 6);
}

TEST(RingBufferTest, ClearEmptiesTheRing) {
    RingBuffer<int> ring(2);
    ring.Add(5);
    ring.Add(6);
    ring.Clear();
    EXPECT_EQ(ring.Size(), 0);
    // Contains also looks at unwritten slots, so Clear has to wipe the values and not just reset
    // the count.
    EXPECT_FALSE(ring.Contains(5));
    EXPECT_EQ(ring.Last(), 0);
    ring.Add(9);
    EXPECT_EQ(ring.ValueAt(0), 9);
    EXPECT_EQ(ring.GetIndex(0), 1);
}

TEST(RingBufferTest, CapacityBelowOneIsRefused) {
    for (int capacity : {0, -3}) {
        // Created before the ring, so that it catches the error logged by the constructor.
        engine::LogCapture log;
        RingBuffer<float> ring(capacity);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(log.Contains("[RingBuffer] Capacity must be at least 1"));
        // Adds are ignored here; with no slots there is nowhere to write or wrap to.
        ring.Add(1.0f);
        ring.Add(2.0f);
        EXPECT_EQ(ring.Size(), 0);
        EXPECT_EQ(ring.ValueAt(0), 0.0f);
        EXPECT_EQ(ring.Last(), 0.0f);
        EXPECT_FALSE(ring.Contains(1.0f));
        ring.Clear();
        EXPECT_EQ(ring.Size(), 0);
    }
}

}  // namespace
