#pragma once
// Reads the fields of a save record from a parsed JSON object by name.
//
// A missing key leaves the field as it is (the value of a new record). A value of the wrong
// kind, or a number beyond the range of the field's type, also leaves the field as it is, and a list element that is not an object of the element
// form is skipped; both are noted as problems ("Unlocked[2].tier: not an integer"), so the
// caller can keep a copy of the file before it writes the repaired record. Unknown keys are
// ignored.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

class SaveFileReader {
public:
    using Json = nlohmann::json;

    // The whole text parsed as one JSON object into out; false with the reason when it is not
    // JSON or not an object. The load of both save files starts here.
    static bool ParseObject(const std::string& text, Json& out, std::string& error);

    void Read(const Json& object, const char* key, std::string& field);
    void Read(const Json& object, const char* key, int32_t& field);
    void Read(const Json& object, const char* key, int64_t& field);
    void Read(const Json& object, const char* key, bool& field);
    void Read(const Json& object, const char* key, engine::Color& field);
    void Read(const Json& object, const char* key, std::vector<int32_t>& field);

    // Enumerations are stored as their integer value.
    template <typename E>
        requires std::is_enum_v<E>
    void Read(const Json& object, const char* key, E& field) {
        int32_t value = static_cast<int32_t>(field);
        Read(object, key, value);
        field = static_cast<E>(value);
    }

    // A new record with the fields it declares (Record::Fields, see SaveFileWriter) read from
    // the object; fields written only are left as they are.
    template <typename Record>
    Record ReadRecord(const Json& object) {
        Record record;
        FieldReader visitor{*this, object};
        Record::Fields(record, visitor);
        return record;
    }

    // A list of records: each object element becomes ReadRecord<T>(element), other elements are
    // skipped. The field is replaced only when the key holds an array.
    template <typename T, typename List>
    void ReadRecords(const Json& object, const char* key, List& field) {
        List items;
        if (ReadList(object, key, [this, &items](const Json& element) { items.push_back(ReadRecord<T>(element)); }))
            field = std::move(items);
    }

    const std::vector<std::string>& Problems() const { return _problems; }
    bool HasProblems() const { return !_problems.empty(); }

private:
    // Prefixes problem names with the record being read.
    class Scope;

    struct FieldReader {
        SaveFileReader& reader;
        const Json& object;

        template <class T>
        void operator()(const char* key, T& field) {
            if constexpr (requires { reader.Read(object, key, field); })
                reader.Read(object, key, field);
            else
                reader.ReadRecords<typename T::value_type>(object, key, field);  // a list of records
        }
        template <class T>
        void WrittenOnly(const char*, T&) {}
    };

    // Hands every object element of the list under key to the reader, each named in problems
    // by its index; other elements are dropped as problems. False when the key is missing or
    // does not hold a list.
    bool ReadList(const Json& object, const char* key, const std::function<void(const Json&)>& readElement);
    // The value under key, or null when the key is missing.
    static const Json* Find(const Json& object, const char* key);
    void Problem(const std::string& name, const std::string& what);
    static bool ToInt64(const Json& value, int64_t& out);

    std::string _prefix;
    std::vector<std::string> _problems;
};
