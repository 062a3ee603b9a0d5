// Our formats against the library's: each maps to its own kind and back.

#include <gtest/gtest.h>

#include <set>

#include "engine/barcode/LibraryFormat.h"

namespace {

using engine::BarcodeFormat;

// The round trip also proves no two formats share a library kind, since FromLibraryFormat could
// give back only one of them.
TEST(BarcodeFormatTest, EachFormatMapsToItsOwnLibraryKindAndBack) {
    std::set<std::string_view> names;
    for (BarcodeFormat format : engine::AllBarcodeFormats()) {
        EXPECT_EQ(engine::FromLibraryFormat(engine::ToLibraryFormat(format)), format);
        // insert reports false for a name already in the set, so a duplicate name fails here.
        EXPECT_TRUE(names.insert(engine::BarcodeFormatName(format)).second);
    }
    EXPECT_EQ(engine::AllBarcodeFormats().size(), 17u);
    const std::vector<BarcodeFormat>& linear = engine::OneDimensionalBarcodeFormats();
    EXPECT_EQ(linear.size(), 11u);
    // A format listed twice counts 2 and fails too.
    for (BarcodeFormat format : engine::AllBarcodeFormats())
        EXPECT_EQ(engine::IsOneDimensional(format), std::count(linear.begin(), linear.end(), format) == 1);
}

}  // namespace
