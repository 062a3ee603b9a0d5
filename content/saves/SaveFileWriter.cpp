#include "content/saves/SaveFileWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/Texture2D.h"

namespace {

// Images have no instance ids of their own; they are numbered in the order they are first
// written, per running engine.
struct ImageNumbers : engine::Service {
    struct Numbered {
        std::weak_ptr<engine::Texture2D> image;
        int id = 0;
    };
    std::unordered_map<const engine::Texture2D*, Numbered> ids;
    int lastId = 0;
};

}  // namespace

SaveFileWriter::Json SaveFileWriter::Color(const engine::Color& color) {
    Json json = Json::object();
    json["r"] = Float(color.r);
    json["g"] = Float(color.g);
    json["b"] = Float(color.b);
    json["a"] = Float(color.a);
    return json;
}

double SaveFileWriter::Float(float value) {
    if (!std::isfinite(value)) {
        // JSON has no such number (it would be written as null) and no reader takes one.
        engine::Log::Warning("[SaveMgr] A value that is not a finite number is written as 0.");
        return 0.0;
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (result.ec != std::errc()) return static_cast<double>(value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

void SaveFileWriter::AppendImage(std::string& out, const std::shared_ptr<engine::Texture2D>& image) {
    out += "{\"instanceID\":";
    AppendInteger(out, ImageNumber(image));
    out += '}';
}

void SaveFileWriter::AppendText(std::string& out, const std::string& text) {
    // Plain printable ASCII needs no escaping; anything else goes through the JSON writer.
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
            out += Dump(Json(text));
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

void SaveFileWriter::AppendInteger(std::string& out, int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void SaveFileWriter::AppendColor(std::string& out, const engine::Color& color) {
    const char* const keys[] = {"{\"r\":", ",\"g\":", ",\"b\":", ",\"a\":"};
    const float values[] = {color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) {
        out += keys[i];
        const double value = Float(values[i]);
        // Whole numbers the JSON writer writes as their digits and ".0" ("-0.0" included).
        if (value == 0.0) {
            out += std::signbit(value) ? "-0.0" : "0.0";
        } else if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
            AppendInteger(out, static_cast<int64_t>(value));
            out += ".0";
        } else {
            out += Dump(Json(value));
        }
    }
    out += '}';
}

SaveFileWriter::Json SaveFileWriter::ImageReference(const std::shared_ptr<engine::Texture2D>& image) {
    Json json = Json::object();
    json["instanceID"] = ImageNumber(image);
    return json;
}

int SaveFileWriter::ImageNumber(const std::shared_ptr<engine::Texture2D>& image) {
    if (!image) return 0;
    // An entry whose image is gone is renumbered, so a new image at a reused address never takes
    // over an old number.
    ImageNumbers& numbers = engine::Services::Get<ImageNumbers>();
    auto& ids = numbers.ids;
    ImageNumbers::Numbered& entry = ids[image.get()];
    if (entry.id == 0 || entry.image.expired()) {
        for (auto it = ids.begin(); it != ids.end();) {
            if (it->first != image.get() && it->second.image.expired()) it = ids.erase(it);
            else ++it;
        }
        entry = ImageNumbers::Numbered{image, ++numbers.lastId};
    }
    return entry.id;
}

std::string SaveFileWriter::Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string SaveFileWriter::DumpPretty(const Json& json) {
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}
