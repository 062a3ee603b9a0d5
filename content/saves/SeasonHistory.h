#pragma once
// The instances of one season's content already shown.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class SaveFileReader;

class SeasonHistory {
public:
    SeasonHistory() = default;
    SeasonHistory(std::string seasonId, int32_t instance);

    std::string SeasonId;
    std::vector<int32_t> Instances;

    // The saved fields in file order; SaveFileWriter::Write and SaveFileReader::ReadRecord both
    // walk this list.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v("SeasonId", self.SeasonId);
        v("Instances", self.Instances);
    }

    bool operator==(const SeasonHistory&) const = default;

    nlohmann::ordered_json ToJson() const;
    static SeasonHistory FromJson(const nlohmann::json& json, SaveFileReader& reader);
};
