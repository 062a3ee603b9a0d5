#pragma once
// The written form of the save records: one compact JSON object per file, keys in field order
// (ordered_json keeps the order of insertion), colours as {"r","g","b","a"} and floats in their
// shortest text that reads back as the same float.
//
// A record declares its saved fields once, in file order, and both this writer and
// SaveFileReader walk that list:
//
//     template <class Self, class Visitor>
//     static void Fields(Self& self, Visitor& v) {
//         v("Id", self.Id);                       // written, and read back
//         v.WrittenOnly("petTexture", self.petTexture);  // written, never read
//     }
//
// Fields are texts, 32- and 64-bit integers, flags, enumerations (as their integer value),
// colours, lists of 32-bit integers, live images (written as {"instanceID": n}) and lists of
// records that declare their own fields.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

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
    // The record's fields in their order, each under its name.
    // (J is Json, left open so that this header needs only the forward declarations.)
    template <class Record, class J = Json>
    static J Write(const Record& record) {
        J json = J::object();
        FieldWriter<J> writer{json};
        Record::Fields(record, writer);
        return json;
    }
    // A JSON array of the records' written forms, in list order (an empty list is []).
    template <class List, class J = Json>
    static J Records(const List& records) {
        J array = J::array();
        for (const auto& record : records) array.push_back(Write<typename List::value_type, J>(record));
        return array;
    }
    // Compact text; text that is not valid UTF-8 is written with replacement characters.
    static std::string Dump(const Json& json);
    // Indented over several lines.
    static std::string DumpPretty(const Json& json);

private:
    // A list whose elements are records of their own (not a list of numbers, not a text).
    template <class T>
    static constexpr bool IsRecordList =
        !std::is_same_v<T, std::string> && requires {
            typename T::value_type;
            requires std::is_class_v<typename T::value_type>;
        };

    template <class J>
    struct FieldWriter {
        J& json;

        template <class T>
        void operator()(const char* key, const T& value) {
            if constexpr (std::is_enum_v<T>)
                json[key] = static_cast<int32_t>(value);
            else if constexpr (std::is_same_v<T, engine::Color>)
                json[key] = Color(value);
            else if constexpr (std::is_same_v<T, std::shared_ptr<engine::Texture2D>>)
                json[key] = ImageReference(value);
            else if constexpr (IsRecordList<T>)
                json[key] = Records<T, J>(value);
            else
                json[key] = value;
        }
        template <class T>
        void WrittenOnly(const char* key, const T& value) {
            (*this)(key, value);
        }
    };
};
