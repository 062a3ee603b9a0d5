/*
 * Turns a coloring save into JSON text and back. Writing appends straight to one string through
 * small Append helpers, without building a JSON tree; reading parses the text into a tree and
 * copies members out through matching Read helpers. The key names are repeated on both sides and
 * must agree, or a field silently comes back with its default. Reading is lenient inside the
 * record: missing or mistyped members are passed over, and only text that ParseObject rejects
 * makes the load fail.
 */
#include "painting/art/ColoringSaveData.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "engine/core/Log.h"

namespace {

using Json = nlohmann::json;

// Writing.

void AppendText(std::string& out, const std::string& text) {
    // Plain printable ASCII is copied as it is. The first quote, backslash, control or non-ASCII
    // byte hands the whole text to the JSON writer, which adds quotes and escapes. Nothing has
    // been appended by then, so no partial text is left behind.
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
            out += SaveFileWriter::Dump(SaveFileWriter::Json(text));
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

void AppendInteger(std::string& out, int64_t value) {
    // The longest 64-bit value, with its sign, takes 20 characters, so the buffer always suffices.
    // to_chars writes no terminating zero, hence the length taken from result.ptr.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value) {
    // JSON has no notation for infinity or NaN, so such a value would make the file unreadable.
    if (!std::isfinite(value)) {
        engine::Log::Warning("[ColoringSave] A value that is not a finite number is written as 0.");
        out += "0.0";
        return;
    }
    char buffer[48];
    // Without a precision, to_chars gives the shortest text that reads back as the same float,
    // with a point as separator whatever the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    // A whole number keeps a fraction, as the other save files write it ("1.0").
    bool plain = true;
    for (const char* p = buffer; p != result.ptr; ++p)
        if (*p == '.' || *p == 'e' || *p == 'n' || *p == 'i') plain = false;
    // So 1 becomes "1.0", while 0.25 and a text with an exponent such as "1e+20" stay as they are.
    if (plain) out += ".0";
}

// The key goes out unescaped, so it has to be a plain literal. first must be true for an object's
// opening member and for no other, otherwise commas are doubled or missing.
void AppendKey(std::string& out, const char* key, bool first = false) {
    if (!first) out += ',';
    out += '"';
    out += key;
    out += "\":";
}

void AppendVector2(std::string& out, const engine::Vector2& v) {
    out += "{\"x\":";
    AppendFloat(out, v.x);
    out += ",\"y\":";
    AppendFloat(out, v.y);
    out += '}';
}

void AppendVector3(std::string& out, const engine::Vector3& v) {
    out += "{\"x\":";
    AppendFloat(out, v.x);
    out += ",\"y\":";
    AppendFloat(out, v.y);
    out += ",\"z\":";
    AppendFloat(out, v.z);
    out += '}';
}

void AppendColor(std::string& out, const engine::Color& c) {
    out += "{\"r\":";
    AppendFloat(out, c.r);
    out += ",\"g\":";
    AppendFloat(out, c.g);
    out += ",\"b\":";
    AppendFloat(out, c.b);
    out += ",\"a\":";
    AppendFloat(out, c.a);
    out += '}';
}

// Writes the members without the surrounding braces, which AppendList adds. The sticker and effect
// writers follow the same contract.
void AppendStroke(std::string& out, const StrokeData& s) {
    AppendKey(out, "ToolId", true);
    AppendText(out, s.ToolId);
    AppendKey(out, "StrokeColor");
    AppendColor(out, s.StrokeColor);
    AppendKey(out, "StrokeSize");
    AppendFloat(out, s.StrokeSize);
    AppendKey(out, "PatternId");
    AppendText(out, s.PatternId);
    AppendKey(out, "StampId");
    AppendText(out, s.StampId);
    AppendKey(out, "StrokePoints");
    out += '[';
    // Points keep their order in the list, which is also the order they are read back in.
    for (size_t i = 0; i < s.StrokePoints.size(); ++i) {
        if (i > 0) out += ',';
        AppendVector2(out, s.StrokePoints[i]);
    }
    out += ']';
}

void AppendSticker(std::string& out, const StickerInstance& s) {
    AppendKey(out, "StickerItemId", true);
    AppendText(out, s.StickerItemId);
    AppendKey(out, "StickerGuid");
    AppendText(out, s.StickerGuid);
    AppendKey(out, "Pos");
    AppendVector2(out, s.Pos);
    AppendKey(out, "EulerAngles");
    AppendVector3(out, s.EulerAngles);
    AppendKey(out, "Scale");
    AppendVector2(out, s.Scale);
    AppendKey(out, "OrderIndex");
    AppendInteger(out, s.OrderIndex);
}

// Not a list element, so AppendJson supplies the braces around these members.
void AppendLines(std::string& out, const ColoringLinesData& l) {
    AppendKey(out, "ColoringLinesAsset", true);
    AppendText(out, l.ColoringLinesAsset);
    AppendKey(out, "IsVector");
    out += l.IsVector ? "true" : "false";
    AppendKey(out, "IsUserCreated");
    out += l.IsUserCreated ? "true" : "false";
    AppendKey(out, "ColoringRegionsAsset");
    AppendText(out, l.ColoringRegionsAsset);
    AppendKey(out, "RegionsIsVector");
    out += l.RegionsIsVector ? "true" : "false";
    AppendKey(out, "LinesType");
    // The type is stored as its number, so renumbering the enumerators would change the meaning of
    // existing saves.
    AppendInteger(out, static_cast<int32_t>(l.LinesType));
}

void AppendEffect(std::string& out, const EffectSaveData& e) {
    AppendKey(out, "EffectId", true);
    AppendText(out, e.EffectId);
    AppendKey(out, "Pos");
    AppendVector3(out, e.Pos);
}

// Two elements come out as [{...},{...}] and an empty list as [], so the key is written even when
// there is nothing to list.
template <class T, class F>
void AppendList(std::string& out, const std::vector<T>& list, F&& appendOne) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        out += '{';
        appendOne(out, list[i]);
        out += '}';
    }
    out += ']';
}

// Reading: a member of the wrong kind keeps the field's empty value.

const Json* Member(const Json& object, const char* key) {
    // The pointer refers into the parsed tree and is valid as long as that tree lives unchanged.
    // Null means the key is absent.
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void ReadText(const Json& object, const char* key, std::string& field) {
    if (const Json* v = Member(object, key); v != nullptr && v->is_string()) field = v->get<std::string>();
}

void ReadBool(const Json& object, const char* key, bool& field) {
    if (const Json* v = Member(object, key); v != nullptr && v->is_boolean()) field = v->get<bool>();
}

void ReadInt(const Json& object, const char* key, int32_t& field) {
    const Json* v = Member(object, key);
    if (v == nullptr) return;
    if (v->is_number_integer()) {
        // is_number_integer also holds for unsigned numbers, and those above the signed range are
        // capped first. Otherwise 18446744073709551615 would turn into -1 and pass the range test
        // below; capped, it is rejected and the field keeps its value.
        const int64_t n = v->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(v->get<uint64_t>(), INT64_MAX))
                                                  : v->get<int64_t>();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
            field = static_cast<int32_t>(n);
    } else if (v->is_number_float()) {
        const double d = v->get<double>();
        // A number with a fraction part of zero counts as an integer: 3.0 is read as 3, while 3.5
        // and 3e9 leave the field unchanged. The range is tested before the cast, which is
        // undefined for values outside it.
        if (std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<int32_t>::min() &&
            d <= std::numeric_limits<int32_t>::max())
            field = static_cast<int32_t>(d);
    }
}

void ReadFloat(const Json& object, const char* key, float& field) {
    const Json* v = Member(object, key);
    if (v == nullptr || !v->is_number()) return;
    const double d = v->get<double>();
    const double largest = static_cast<double>(std::numeric_limits<float>::max());
    // The shortest text of the largest float reads a hair above it.
    if (!std::isfinite(d) || std::fabs(d) > largest * (1.0 + 1e-7)) return;
    // Values in that small margin are pulled back to the largest float, so that the maximum
    // survives being written and read again.
    field = static_cast<float>(std::clamp(d, -largest, largest));
}

// Components are read one by one, so an object with just "x" changes x and leaves y as it was. The
// Vector3 and Color readers work alike.
void ReadVector2(const Json& object, const char* key, engine::Vector2& field) {
    const Json* v = Member(object, key);
    if (v == nullptr || !v->is_object()) return;
    ReadFloat(*v, "x", field.x);
    ReadFloat(*v, "y", field.y);
}

void ReadVector3(const Json& object, const char* key, engine::Vector3& field) {
    const Json* v = Member(object, key);
    if (v == nullptr || !v->is_object()) return;
    ReadFloat(*v, "x", field.x);
    ReadFloat(*v, "y", field.y);
    ReadFloat(*v, "z", field.z);
}

void ReadColor(const Json& object, const char* key, engine::Color& field) {
    const Json* v = Member(object, key);
    if (v == nullptr || !v->is_object()) return;
    ReadFloat(*v, "r", field.r);
    ReadFloat(*v, "g", field.g);
    ReadFloat(*v, "b", field.b);
    ReadFloat(*v, "a", field.a);
}

// Every object element of the list under key, read by readOne; other elements are skipped.
template <class T, class F>
void ReadList(const Json& object, const char* key, std::vector<T>& list, F&& readOne) {
    // The list is cleared only once an array is found; a missing or mistyped member leaves it as
    // it is. From [{},7,{}] come two elements, both with the default fields of T, since the 7 is
    // skipped before an element is added.
    const Json* v = Member(object, key);
    if (v == nullptr || !v->is_array()) return;
    list.clear();
    list.reserve(v->size());
    for (const Json& element : *v) {
        if (!element.is_object()) continue;
        readOne(element, list.emplace_back());
    }
}

void ReadStroke(const Json& o, StrokeData& s) {
    ReadText(o, "ToolId", s.ToolId);
    ReadColor(o, "StrokeColor", s.StrokeColor);
    ReadFloat(o, "StrokeSize", s.StrokeSize);
    ReadText(o, "PatternId", s.PatternId);
    ReadText(o, "StampId", s.StampId);
    const Json* points = Member(o, "StrokePoints");
    if (points == nullptr || !points->is_array()) return;
    // Points are added without clearing, which relies on s being the fresh element that ReadList
    // hands over.
    s.StrokePoints.reserve(points->size());
    for (const Json& p : *points) {
        if (!p.is_object()) continue;
        // Added before its coordinates are read, so a point object lacking one still counts, with
        // that coordinate at its initial value.
        engine::Vector2& point = s.StrokePoints.emplace_back();
        ReadFloat(p, "x", point.x);
        ReadFloat(p, "y", point.y);
    }
}

void ReadSticker(const Json& o, StickerInstance& s) {
    ReadText(o, "StickerItemId", s.StickerItemId);
    ReadText(o, "StickerGuid", s.StickerGuid);
    ReadVector2(o, "Pos", s.Pos);
    ReadVector3(o, "EulerAngles", s.EulerAngles);
    ReadVector2(o, "Scale", s.Scale);
    ReadInt(o, "OrderIndex", s.OrderIndex);
}

void ReadLines(const Json& o, ColoringLinesData& l) {
    ReadText(o, "ColoringLinesAsset", l.ColoringLinesAsset);
    ReadBool(o, "IsVector", l.IsVector);
    ReadBool(o, "IsUserCreated", l.IsUserCreated);
    ReadText(o, "ColoringRegionsAsset", l.ColoringRegionsAsset);
    ReadBool(o, "RegionsIsVector", l.RegionsIsVector);
    // ReadInt needs an int32_t to write to. Starting from the present type means a missing or
    // unusable number leaves it unchanged.
    int32_t type = static_cast<int32_t>(l.LinesType);
    ReadInt(o, "LinesType", type);
    l.LinesType = static_cast<ColoringType>(type);
}

void ReadEffect(const Json& o, EffectSaveData& e) {
    ReadText(o, "EffectId", e.EffectId);
    ReadVector3(o, "Pos", e.Pos);
}

}  // namespace

std::string ColoringSaveData::ToJson() const {
    std::string out;
    AppendJson(out);
    return out;
}

// Appends to whatever out already holds, so the record can be placed inside a larger text. ToJson
// is the same with an empty start.
void ColoringSaveData::AppendJson(std::string& out) const {
    out += '{';
    AppendKey(out, "Id", true);
    AppendText(out, Id);
    AppendKey(out, "Version");
    AppendInteger(out, Version);
    AppendKey(out, "Tag");
    AppendText(out, Tag);
    AppendKey(out, "Strokes");
    AppendList(out, Strokes, AppendStroke);
    AppendKey(out, "Stickers");
    AppendList(out, Stickers, AppendSticker);
    AppendKey(out, "LinesData");
    out += '{';
    AppendLines(out, LinesData);
    out += '}';
    AppendKey(out, "Effects");
    AppendList(out, Effects, AppendEffect);
    out += '}';
}

// Returns false when ParseObject fails, with why passed to it for the reason. Once the text parses
// the result is true, even for an empty object, which gives a record of defaults. Version is read
// but does not influence how the rest is read.
bool ColoringSaveData::FromJson(const std::string& text, ColoringSaveData& out, std::string& why) {
    Json json;
    if (!SaveFileReader::ParseObject(text, json, why)) return false;
    // The members go into a local record that starts from its defaults, so nothing of out's
    // earlier content mixes in, and on failure out stays untouched.
    ColoringSaveData record;
    ReadText(json, "Id", record.Id);
    ReadInt(json, "Version", record.Version);
    ReadText(json, "Tag", record.Tag);
    ReadList(json, "Strokes", record.Strokes, ReadStroke);
    ReadList(json, "Stickers", record.Stickers, ReadSticker);
    if (const Json* lines = Member(json, "LinesData"); lines != nullptr && lines->is_object())
        ReadLines(*lines, record.LinesData);
    ReadList(json, "Effects", record.Effects, ReadEffect);
    out = std::move(record);
    return true;
}
