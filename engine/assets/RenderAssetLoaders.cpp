// The content catalogue's image kinds: "texture" (a PNG or JPEG file), "sprite" (a texture cut
// to a rectangle, with pivot, pixels per unit and border from the entry) and "spriteatlas" (a
// JSON file naming its page images and its sprites on them).
//
//   {"key": "UI/Panel", "kind": "sprite", "file": "UI/Panel.png", "border": [12, 12, 12, 12],
//    "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "rect": [0, 0, 32, 32]}
//   atlas file: {"tag": "UI", "pages": ["UI-0.png"],
//                "sprites": [{"name": "Star", "page": 0, "rect": [0, 0, 16, 16], ...}]}
// Atlas pages are read from the atlas file's folder.

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentCatalog.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads and decodes in two steps, and each step that fails puts the path into the error and gives
// null. Kept apart from the loaders because single textures, sprites and atlas pages all come
// through it.
std::shared_ptr<Texture2D> ReadTexture(const std::string& path, const std::string& name, std::string& error) {
    auto bytes = Files::ReadAllBytes(path);
    if (!bytes) {
        error = "cannot read " + path;
        return nullptr;
    }
    ImageCodec::Image image;
    std::string why;
    // Texture2D::kMaxSize goes into the decoder, so the size limit applies before a texture is
    // created.
    if (!ImageCodec::Decode(*bytes, Texture2D::kMaxSize, image, why)) {
        error = path + ": " + why;
        return nullptr;
    }
    auto texture = Texture2D::Create(image.width, image.height, name);
    texture->LoadRawTextureData(image.rgba);
    return texture;
}

// Fills `out` from a list of exactly `count` numbers. A missing field is a success that leaves
// `out` as it was, so the caller must put its defaults there first. On false the error is set and
// `out` may be partly overwritten, so it must not be used.
bool Numbers(const json& item, const char* field, size_t count, float* out, std::string& error) {
    if (!item.contains(field)) return true;
    const json& v = item[field];
    if (!v.is_array() || v.size() != count) {
        error = std::string("\"") + field + "\" needs " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!v[i].is_number()) {
            error = std::string("\"") + field + "\" needs " + std::to_string(count) + " numbers";
            return false;
        }
        out[i] = v[i].get<float>();
    }
    return true;
}

// A sprite of `texture` as `item` describes it (whole texture, centred pivot, 100 pixels a unit
// by default).
std::shared_ptr<Sprite> CutSprite(const std::shared_ptr<Texture2D>& texture, const json& item, const std::string& name,
                                  std::string& error) {
    // The defaults Numbers leaves standing: a 64 by 32 texture whose item has no "rect" is cut to
    // {0, 0, 64, 32}.
    float rect[4] = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    // The chain stops at the first bad field, so the error names that one.
    if (!Numbers(item, "rect", 4, rect, error) || !Numbers(item, "pivot", 2, pivot, error) ||
        !Numbers(item, "border", 4, border, error))
        return nullptr;
    float ppu = 100.0f;
    if (item.contains("pixelsPerUnit")) {
        if (!item["pixelsPerUnit"].is_number()) {
            error = "\"pixelsPerUnit\" needs a number";
            return nullptr;
        }
        ppu = item["pixelsPerUnit"].get<float>();
    }
    auto sprite = Sprite::Create(texture, Rect(rect[0], rect[1], rect[2], rect[3]), Vector2(pivot[0], pivot[1]), ppu, name);
    if (!sprite) {
        error = "the sprite " + name + " does not fit its texture";
        return nullptr;
    }
    // The border is checked against the sprite's rectangle, so it can only be set once the sprite
    // exists.
    if (!sprite->SetBorder(Vector4(border[0], border[1], border[2], border[3]))) {
        error = "the border of " + name + " does not fit its rectangle";
        return nullptr;
    }
    return sprite;
}

// The entry's settings as an object. With exceptions turned off, a text that does not parse gives
// a discarded value, which is no object; it and other non-objects become {}, so callers can use
// contains() and get their defaults.
json SettingsOf(const ContentCatalog::Entry& entry) {
    json j = json::parse(entry.Settings, nullptr, false);
    return j.is_object() ? j : json::object();
}

// The part before the last slash: "UI/Main.json" gives "UI", and a path without a slash gives "".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Loads all pages first, then cuts the sprites, since each sprite picks its page by index. One bad
// page or sprite fails the whole atlas; the pages read so far are released as the list goes out of
// scope.
std::shared_ptr<SpriteAtlas> ReadAtlas(const ContentCatalog::Entry& entry, const std::string& path, std::string& error) {
    auto text = Files::ReadAllText(path);
    if (!text) {
        error = "cannot read " + path;
        return nullptr;
    }
    json file = json::parse(*text, nullptr, false);
    if (!file.is_object() || !file.contains("pages") || !file["pages"].is_array() || !file.contains("sprites") ||
        !file["sprites"].is_array()) {
        error = path + " is not an atlas with \"pages\" and \"sprites\" lists";
        return nullptr;
    }
    std::vector<std::shared_ptr<Texture2D>> pages;
    for (const json& page : file["pages"]) {
        // Checked before the name is joined to the folder, so a page cannot name a file outside
        // it.
        if (!page.is_string() || !Files::StaysInside(page.get<std::string>())) {
            error = path + ": a page is not a file name beside the atlas";
            return nullptr;
        }
        const std::string name = page.get<std::string>();
        // The list has not grown yet, so its size is this page's index: the first page of an entry
        // "UI" is named "UI page 0".
        auto texture = ReadTexture(Files::Combine(FolderOf(path), name), entry.Name + " page " + std::to_string(pages.size()), error);
        if (!texture) return nullptr;
        pages.push_back(std::move(texture));
    }
    // An atlas file without a "tag" takes the entry's name as its tag.
    auto atlas = std::make_shared<SpriteAtlas>(file.value("tag", entry.Name));
    atlas->SetName(entry.Name);
    for (const json& item : file["sprites"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            error = path + ": a sprite has no name";
            return nullptr;
        }
        const std::string name = item["name"].get<std::string>();
        // A missing page, or one that is not an integer, means page 0, which suits an atlas with a
        // single image.
        const int page = item.contains("page") && item["page"].is_number_integer() ? item["page"].get<int>() : 0;
        // The sign is tested before the cast to size_t below, where -1 would become a huge index.
        // With two pages, 0 and 1 pass and 2 is refused; with no pages every sprite is refused.
        if (page < 0 || page >= static_cast<int>(pages.size())) {
            error = path + ": the sprite " + name + " names no page " + std::to_string(page);
            return nullptr;
        }
        auto sprite = CutSprite(pages[static_cast<size_t>(page)], item, name, error);
        if (!sprite) {
            // CutSprite knows only the item, so the atlas path is put in front of its message
            // here.
            error = path + ": " + error;
            return nullptr;
        }
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

// The constants exist for their initialisers, which register the loaders during static
// initialisation. A loader hands back shared_ptr<void>, so the type index given beside it must
// name the type it really returns.
const bool kTexture = ContentCatalog::AddStandardLoader(
    "texture", std::type_index(typeid(Texture2D)),
    [](const ContentCatalog::Entry& entry, const std::string& path, std::string& error) -> std::shared_ptr<void> {
        return ReadTexture(path, entry.Name, error);
    });

const bool kSprite = ContentCatalog::AddStandardLoader(
    "sprite", std::type_index(typeid(Sprite)),
    [](const ContentCatalog::Entry& entry, const std::string& path, std::string& error) -> std::shared_ptr<void> {
        // The sprite decodes a texture of its own and does not look for a "texture" entry of the
        // same file. Its cut comes from the entry's settings, read in the same form as an atlas
        // item.
        auto texture = ReadTexture(path, entry.Name, error);
        if (!texture) return nullptr;
        return CutSprite(texture, SettingsOf(entry), entry.Name, error);
    });

const bool kAtlas = ContentCatalog::AddStandardLoader(
    "spriteatlas", std::type_index(typeid(SpriteAtlas)),
    [](const ContentCatalog::Entry& entry, const std::string& path, std::string& error) -> std::shared_ptr<void> {
        return ReadAtlas(entry, path, error);
    });

}  // namespace
}  // namespace engine
