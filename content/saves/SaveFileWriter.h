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
    // Dump(Write(record)), byte for byte, written straight from the fields without building the
    // tree (images are numbered and bad numbers warned about in the same order).
    template <class Record, class J = Json>
    static std::string Text(const Record& record) {
        std::string out;
        AppendRecord<Record, J>(out, record);
        return out;
    }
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

    static void AppendText(std::string& out, const std::string& text);
    static void AppendInteger(std::string& out, int64_t value);
    static void AppendColor(std::string& out, const engine::Color& color);
    static int ImageNumber(const std::shared_ptr<engine::Texture2D>& image);
    static void AppendImage(std::string& out, const std::shared_ptr<engine::Texture2D>& image);

    template <class Record, class J>
    static void AppendRecord(std::string& out, const Record& record) {
        out += '{';
        TextWriter<J> writer{out};
        Record::Fields(record, writer);
        out += '}';
    }

    template <class J>
    struct TextWriter {
        std::string& out;
        bool first = true;

        template <class T>
        void operator()(const char* key, const T& value) {
            if (!first) out += ',';
            first = false;
            AppendText(out, key);
            out += ':';
            Value(value);
        }
        template <class T>
        void WrittenOnly(const char* key, const T& value) {
            (*this)(key, value);
        }

        template <class T>
        void Value(const T& value) {
            if constexpr (std::is_same_v<T, bool>) {
                out += value ? "true" : "false";
            } else if constexpr (std::is_enum_v<T>) {
                AppendInteger(out, static_cast<int32_t>(value));
            } else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(int64_t) &&
                                 (std::is_signed_v<T> || sizeof(T) < sizeof(int64_t))) {
                AppendInteger(out, static_cast<int64_t>(value));
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendText(out, value);
            } else if constexpr (std::is_same_v<T, engine::Color>) {
                AppendColor(out, value);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::Texture2D>>) {
                AppendImage(out, value);
            } else if constexpr (IsRecordList<T>) {
                out += '[';
                bool firstRecord = true;
                for (const auto& record : value) {
                    if (!firstRecord) out += ',';
                    firstRecord = false;
                    AppendRecord<typename T::value_type, J>(out, record);
                }
                out += ']';
            } else if constexpr (requires { typename T::value_type; }) {
                out += '[';
                bool firstValue = true;
                for (const auto& element : value) {
                    if (!firstValue) out += ',';
                    firstValue = false;
                    Value(element);
                }
                out += ']';
            } else {
                out += Dump(J(value));
            }
        }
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
