#pragma once
// The theater's video catalogue (asset "VideosData").

#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class VideoData : public BaseData {
public:
    std::string Name;
    std::string Thumb;
    std::string Video;  // file name among the shipped files
    std::string Type;   // tag
    std::string Language;  // empty: every language
    std::vector<std::string> SupportedCountries;  // empty: every country
    std::string LocalizationKey;
};
JSON_DECLARE_RECORD(VideoData)

class VideosData : public DataFile {
public:
    std::string VideoUrl;
    std::vector<VideoData> Videos;
};
JSON_DECLARE_RECORD(VideosData)
