/*
 * Turns parsed JSON into save records while tolerating bad values. ReadRecord walks a record's
 * Fields list, and each field goes to the Read overload for its type or, for a list of records,
 * through ReadList back into ReadRecord. Along the way _prefix holds the path of the record being
 * read, and _problems gathers one text per rejected value. Problems add up over the reader's whole
 * life, so one reader serves one file if its problems are to be told apart.
 */
#include "content/saves/SaveFileReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

// Extends the prefix for as long as one list element is being read. The whole earlier prefix is
// kept and put back, so nested lists unwind properly, also when reading throws.
class SaveFileReader::Scope {
public:
    Scope(SaveFileReader& reader, const std::string& name) : _reader(reader), _saved(reader._prefix) {
        reader._prefix += name + ".";
    }
    ~Scope() { _reader._prefix = _saved; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    SaveFileReader& _reader;
    std::string _saved;
};

// On a text that is valid JSON but not an object, such as a list, out has already been overwritten
// when this returns false.
bool SaveFileReader::ParseObject(const std::string& text, Json& out, std::string& error) {
    try {
        out = Json::parse(text);
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
    if (!out.is_object()) {
        error = "the file does not hold a JSON object";
        return false;
    }
    return true;
}

// True means that the key held a list, even if elements were dropped or it was empty; the caller
// then replaces its field with what was collected.
bool SaveFileReader::ReadList(const Json& object, const char* key,
                              const std::function<void(const Json&)>& readElement) {
    const Json* value = Find(object, key);
    if (value == nullptr) return false;
    if (!value->is_array()) {
        Problem(key, "not a list");
        return false;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& element = (*value)[i];
        // The index is the position in the file, not in the resulting list, so it still points at
        // the right element after earlier ones were dropped.
        std::string name = std::string(key) + "[" + std::to_string(i) + "]";
        if (!element.is_object()) {
            Problem(name, "not a record; dropped");
            continue;
        }
        // Opened only after the kind check, so the dropped element above is named by Problem
        // without a trailing dot, while its fields would read as "Unlocked[2].tier".
        Scope scope(*this, name);
        readElement(element);
    }
    return true;
}

// The pointer is into the object itself and holds only while that JSON value lives unchanged. A
// key holding null is found, not missing.
const SaveFileReader::Json* SaveFileReader::Find(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it != object.end() ? &*it : nullptr;
}

void SaveFileReader::Problem(const std::string& name, const std::string& what) {
    _problems.push_back(_prefix + name + ": " + what);
}

// Yields a whole number without loss, or false with out untouched. 3 and 3.0 both give 3, while
// 3.5 and the text "3" are refused.
bool SaveFileReader::ToInt64(const Json& value, int64_t& out) {
    if (value.is_number_integer()) {
        // Unsigned values are integers to the library as well, and one above the int64 maximum
        // would turn negative in the conversion below.
        if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            return false;
        out = value.get<int64_t>();
        return true;
    }
    if (value.is_number_float()) {
        // A whole number written with a fraction part ("3.0").
        double d = value.get<double>();
        // The bounds lie just inside the int64 range, about 9.22e18, so the cast is always
        // defined. The finite test comes first because infinity equals its own floor.
        if (!std::isfinite(d) || d != std::floor(d) || d < -9.2e18 || d > 9.2e18) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    return false;
}

void SaveFileReader::Read(const Json& object, const char* key, std::string& field) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    if (value->is_string()) {
        field = value->get<std::string>();
    } else if (value->is_null()) {
        // Null counts as an empty text and is not noted as a problem.
        field.clear();
    } else {
        Problem(key, "not a text");
    }
}

void SaveFileReader::Read(const Json& object, const char* key, int32_t& field) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    int64_t n = 0;
    // The range is checked in 64 bits before narrowing, so 3000000000 is reported instead of
    // wrapping to a negative number. Enumerations are read through here too.
    if (!ToInt64(*value, n) || n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
        Problem(key, "not a 32-bit integer");
        return;
    }
    field = static_cast<int32_t>(n);
}

void SaveFileReader::Read(const Json& object, const char* key, int64_t& field) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    int64_t n = 0;
    if (!ToInt64(*value, n)) {
        Problem(key, "not a 64-bit integer");
        return;
    }
    field = n;
}

void SaveFileReader::Read(const Json& object, const char* key, bool& field) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    if (!value->is_boolean()) {
        Problem(key, "not true or false");
        return;
    }
    field = value->get<bool>();
}

void SaveFileReader::Read(const Json& object, const char* key, engine::Color& field) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    if (!value->is_object()) {
        Problem(key, "not a colour");
        return;
    }
    // Works on a copy, so one bad part leaves the whole colour as it was, never half replaced. A
    // missing part keeps the field's present value.
    engine::Color color = field;
    float* parts[] = {&color.r, &color.g, &color.b, &color.a};
    const char* names[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        const Json* part = Find(*value, names[i]);
        if (part == nullptr) continue;
        if (!part->is_number()) {
            Problem(std::string(key) + "." + names[i], "not a number");
            return;
        }
        // A number that no float holds (9e91) is as wrong as one of another kind. The largest
        // float is written as its shortest text, 3.4028235e38, a little above it: a number that
        // rounds to it is read as it.
        const double d = part->get<double>();
        const double largest = static_cast<double>(std::numeric_limits<float>::max());
        const double roundsToLargest = largest + std::ldexp(1.0, 103);  // half a step above it
        // The limit itself is excluded, since a value exactly halfway would round to infinity.
        // Written as a negated test so that NaN fails as well. Values between the largest float
        // and the limit pass and are clamped below.
        if (!(std::fabs(d) < roundsToLargest)) {
            Problem(std::string(key) + "." + names[i], "a number beyond the range of a float");
            return;
        }
        *parts[i] = static_cast<float>(std::clamp(d, -largest, largest));
    }
    field = color;
}

void SaveFileReader::Read(const Json& object, const char* key, std::vector<int32_t>& field) {
    const Json* value = Find(object, key);
    if (value == nullptr) return;
    if (!value->is_array()) {
        Problem(key, "not a list");
        return;
    }
    // Unlike a colour, a list survives bad elements: [1, "x", 3] gives 1 and 3 with a problem at
    // index 1. An empty list empties the field.
    std::vector<int32_t> items;
    for (std::size_t i = 0; i < value->size(); ++i) {
        int64_t n = 0;
        const Json& element = (*value)[i];
        if (!ToInt64(element, n) || n < std::numeric_limits<int32_t>::min() ||
            n > std::numeric_limits<int32_t>::max()) {
            Problem(std::string(key) + "[" + std::to_string(i) + "]", "not a 32-bit integer; dropped");
            continue;
        }
        items.push_back(static_cast<int32_t>(n));
    }
    field = std::move(items);
}
