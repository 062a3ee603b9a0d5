#pragma once
// The written form of the save records: one compact JSON object per file, keys in field order
// (ordered_json keeps the order of insertion), colours as {"r","g","b","a"} and floats in their
// shortest text that reads back as the same float.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

class SaveFileWriter {
public:
    using Json = nlohmann::ordered_json;

    SaveFileWriter() = delete;

    static Json Color(const engine::Color& color);
    // The float as the double of its shortest decimal text (0.1f is written "0.1", 1 as "1.0").
    // One that is not finite is written as 0, with a warning.
    static double Float(float value);
    // {"instanceID": n}: a number naming a live image of this run, 0 for none.
    static Json ImageReference(const std::shared_ptr<engine::Texture2D>& image);
    // A JSON array of the records' written forms, in list order (an empty list is []).
    // (J is Json, left open so that this header needs only the forward declarations.)
    template <class List, class J = Json>
    static J Records(const List& records) {
        J array = J::array();
        for (const auto& record : records) array.push_back(record.ToJson());
        return array;
    }
    // Compact text; text that is not valid UTF-8 is written with replacement characters.
    static std::string Dump(const Json& json);
    // Indented over several lines.
    static std::string DumpPretty(const Json& json);
};
