#pragma once
// The colouring book (asset "ColoringPagesData").

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"
#include "core/util/EnumUtils.h"

enum class ColoringPageFeature : int32_t { Basic = 0, AreaFill = 1, BlackOut = 2, ByNumber = 3 };
ENUM_NAMES(ColoringPageFeature, Basic, AreaFill, BlackOut, ByNumber)

// One page; Id is the page id that saves and the daily page use.
class ColoringPageData : public BaseData {
public:
    std::string Name;
    int32_t ReleaseDay = 0;
    std::string PageThumb;
    std::string PageAsset;
    std::string RegionsAsset;
    bool Vector = false;
    bool DoesGlow = false;
    std::vector<int32_t> Features;  // ColoringPageFeature values
    std::vector<std::string> Tags;

    ColoringPageData() = default;
    // A page made in the app: a basic page with no tags. The day is not taken
    // (ReleaseDay stays 0).
    ColoringPageData(std::string id, std::string name, std::string thumb, std::string lineArt, int32_t /*day*/)
        : BaseData(std::move(id)),
          Name(std::move(name)),
          PageThumb(std::move(thumb)),
          PageAsset(std::move(lineArt)),
          Features{static_cast<int32_t>(ColoringPageFeature::Basic)} {}
};
JSON_DECLARE_RECORD(ColoringPageData)

class ColoringPagesData : public DataFile {
public:
    std::vector<ColoringPageData> Pages;
    std::vector<std::string> FeaturedPages;
    int32_t NewReleaseThreshold = 0;
    int32_t NewReleaseMinBalance = 0;
    int32_t RecentlyColoredMin = 0;
    int32_t RecentlyColoredMax = 0;
    std::string Default;
};
JSON_DECLARE_RECORD(ColoringPagesData)
