#pragma once
// One saved photo of the player save file.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

class SaveFileReader;

class ArtRecord {
public:
    ArtRecord() = default;
    // A photo created now (UTC ticks).
    ArtRecord(std::string id, bool challenge);

    std::string Id;  // the photo's file id
    int64_t CreationDate = 0;
    bool Challenge = false;  // answered the daily inspiration

    // The saved fields in file order; SaveFileWriter::Write and SaveFileReader::ReadRecord both
    // walk this list.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v("Id", self.Id);
        v("CreationDate", self.CreationDate);
        v("Challenge", self.Challenge);
    }

    bool operator==(const ArtRecord&) const = default;

    nlohmann::ordered_json ToJson() const;
    static ArtRecord FromJson(const nlohmann::json& json, SaveFileReader& reader);
};
