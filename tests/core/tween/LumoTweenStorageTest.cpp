#include "core/tween/LumoTweenStorage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct StoragePiece {
    std::size_t size;
    std::size_t align;
};

// Pieces that fill blocks unevenly: some end exactly at a block's end, some need a new one, one
// is larger than any block.
const StoragePiece kStoragePieces[] = {{64, 8},   {96, 8}, {88, 8},   {8, 16},   {200, 16}, {1024, 16},
                                       {24, 8},   {1, 1},  {2000, 16}, {96, 8}, {512, 16}, {16, 16}};

// Whatever the first block, every piece keeps its alignment and its own bytes, and the bytes
// counted cover every piece.
TEST(LumoTweenStorageTest, PiecesStayAlignedAndApartWhateverTheFirstBlock) {
    for (std::size_t firstBlock : {std::size_t{0}, std::size_t{1}, std::size_t{100}, std::size_t{656},
                                   std::size_t{1024}, std::size_t{5000}}) {
        LumoTweenStorage storage;
        storage.SetFirstBlock(firstBlock);
        std::vector<unsigned char*> places;
        std::size_t total = 0;
        for (const StoragePiece& piece : kStoragePieces) {
            auto* place = static_cast<unsigned char*>(storage.Allocate(piece.size, piece.align));
            storage.SetFirstBlock(8);  // too late: changes nothing
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(place) % piece.align, 0u) << firstBlock;
            std::memset(place, static_cast<int>(places.size() + 1), piece.size);
            places.push_back(place);
            total += piece.size;
        }
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t b = 0; b < kStoragePieces[i].size; ++b)
                ASSERT_EQ(places[i][b], static_cast<unsigned char>(i + 1)) << firstBlock << " piece " << i;
        EXPECT_GE(storage.Used(), total) << firstBlock;
    }
}

}  // namespace
