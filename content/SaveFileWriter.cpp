/*
 * Builds JSON values for colours and image references and turns JSON into compact or indented
 * text.
 */
#include "content/SaveFileWriter.h"

#include <charconv>
#include <cstdlib>
#include <unordered_map>

#include "engine/render/Texture2D.h"

SaveFileWriter::Json SaveFileWriter::Color(const engine::Color& color) {
    Json json = Json::object();
    json["r"] = Float(color.r);
    json["g"] = Float(color.g);
    json["b"] = Float(color.b);
    json["a"] = Float(color.a);
    return json;
}

// Goes through the shortest text that reads back as the same float, so 0.1f is saved as 0.1; a
// plain cast would give 0.10000000149011612.
double SaveFileWriter::Float(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (result.ec != std::errc()) return static_cast<double>(value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

SaveFileWriter::Json SaveFileWriter::ImageReference(const std::shared_ptr<engine::Texture2D>& image) {
    // Images have no instance ids of their own; number them in the order they are first written.
    static std::unordered_map<const engine::Texture2D*, int> ids;
    Json json = Json::object();
    int id = 0;
    if (image) {
        // Id 0 means no image; the first image gets 1. Numbers hold for this run only, as the key
        // is the address.
        auto it = ids.find(image.get());
        if (it == ids.end()) it = ids.emplace(image.get(), static_cast<int>(ids.size()) + 1).first;
        id = it->second;
    }
    json["instanceID"] = id;
    return json;
}

std::string SaveFileWriter::Dump(const Json& json) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string SaveFileWriter::DumpPretty(const Json& json) {
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}
