/*
 * Builds audio items from JSON and registers the catalogue loader for them during static
 * initialisation. The loader reads the file, works out the clip root and calls Parse, which checks
 * the fields and opens clips through a shared cache; PrepareClips decodes them later. Errors take
 * two routes: malformed JSON or a wrong field gives no item and a reason in error, while an
 * unusable clip gives an item whose Failure is set.
 */
#include "content/audio/AudioItem.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentCatalog.h"
#include "engine/core/Services.h"
#include "engine/platform/Files.h"

namespace {

// Clips opened for items, by full path: items that name one file share its samples while any
// of them is loaded.
struct ItemClips : engine::Service {
    // Weak references, so the cache alone keeps no clip in memory; once the last item using a clip
    // is gone, ClipAt opens the file again.
    std::map<std::string, std::weak_ptr<engine::AudioClip>> byPath;
};

std::shared_ptr<engine::AudioClip> ClipAt(const std::string& path, std::string& error) {
    auto& cache = engine::Services::Get<ItemClips>().byPath;
    if (auto known = cache[path].lock()) return known;
    auto clip = engine::AudioClip::Open(path, engine::Files::StemOf(path), error);
    // A failed open is not remembered, so the next item naming the path tries the file again.
    if (clip) cache[path] = clip;
    return clip;
}

// Like the other readers here, returns true and leaves out untouched when the key is absent, so
// the caller's default stands. False means that the key is there with a wrong value and error says
// which.
bool ReadNumber(const nlohmann::json& object, const char* key, float& out, std::string& error) {
    if (!object.contains(key)) return true;
    // A number beyond a float (9e91) is refused like any other wrong value.
    const double value = object[key].is_number() ? object[key].get<double>() : 0.0;
    // The range is checked on the double, before the cast, because converting a value too large
    // for a float is undefined behaviour.
    if (!object[key].is_number() || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool ReadBool(const nlohmann::json& object, const char* key, bool& out, std::string& error) {
    if (!object.contains(key)) return true;
    if (!object[key].is_boolean()) {
        error = std::string("\"") + key + "\" is not true or false";
        return false;
    }
    out = object[key].get<bool>();
    return true;
}

// An integer member of 0..last.
bool ReadChoice(const nlohmann::json& object, const char* key, int last, int& out, std::string& error) {
    if (!object.contains(key)) return true;
    const auto& value = object[key];
    // With last = 3, the values 0 to 3 pass, while -1, 4 and 2.0 are refused; JSON numbers written
    // with a decimal point do not count as integers.
    if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > last) {
        error = std::string("\"") + key + "\" is not a whole number from 0 to " + std::to_string(last);
        return false;
    }
    out = value.get<int>();
    return true;
}

bool ReadSpatial(const nlohmann::json& object, SpatializeInfo& info, std::string& error) {
    if (!object.is_object()) {
        error = "\"SpatialData\" is not an object";
        return false;
    }
    // Starts from the present mode, so a missing "RolloffMode" writes the default back unchanged.
    int mode = static_cast<int>(info.RolloffMode);
    if (!ReadBool(object, "Enabled", info.Enabled, error) ||
        !ReadNumber(object, "SpatialBlend", info.SpatialBlend, error) ||
        !ReadNumber(object, "MinDist", info.MinDist, error) || !ReadNumber(object, "MaxDist", info.MaxDist, error) ||
        !ReadChoice(object, "RolloffMode", 2, mode, error))
        return false;
    info.RolloffMode = static_cast<engine::AudioRolloffMode>(mode);
    return true;
}

// Shipped items: the content catalogue's kind "audioitem", named after their file. Clip paths
// are taken from the catalogue's root, the part of the item's path before its manifest file.
const bool kItemLoader = engine::ContentCatalog::AddStandardLoader<AudioItem>(
    "audioitem", [](const engine::ContentCatalog::Entry& entry, const std::string& path, std::string& error) {
        std::shared_ptr<AudioItem> item;
        auto text = engine::Files::ReadAllText(path);
        if (!text) {
            error = "there is no file " + path;
            return item;
        }
        std::string root;
        // Cuts the entry's file off the end of the path: "Data/items/Pop.json" with the entry file
        // "items/Pop.json" leaves the root "Data/". If the path does not end that way, the root
        // stays empty.
        if (path.size() > entry.File.size() && path.compare(path.size() - entry.File.size(), entry.File.size(),
                                                            entry.File) == 0)
            root = path.substr(0, path.size() - entry.File.size());
        item = AudioItem::Parse(entry.Name, *text, root, error);
        // Parse words its reasons as the rest of a sentence, such as "is not a JSON object"; the
        // subject is put in front here. New reasons must keep that form.
        if (!item) error = "the audio item " + path + " " + error;
        return item;
    });

}  // namespace

std::shared_ptr<AudioItem> AudioItem::Parse(const std::string& name, const std::string& json,
                                            const std::string& clipRoot, std::string& error) {
    // The false argument turns exceptions off; bad text comes back as a discarded value, tested
    // next.
    const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "is not a JSON object";
        return nullptr;
    }
    auto item = std::make_shared<AudioItem>(name);
    int clipType = static_cast<int>(item->ClipType);
    if (!ReadNumber(object, "Volume", item->Volume, error) || !ReadBool(object, "Loop", item->Loop, error) ||
        !ReadChoice(object, "ClipType", 3, clipType, error))
        return nullptr;
    item->ClipType = static_cast<ClipSelectionType>(clipType);
    // An explicit null counts as absent: SpatialData stays empty, which differs from an empty
    // object, which gives a SpatializeInfo with its defaults.
    if (object.contains("SpatialData") && !object["SpatialData"].is_null()) {
        SpatializeInfo info;
        if (!ReadSpatial(object["SpatialData"], info, error)) return nullptr;
        item->SpatialData = info;
    }
    // "Clips" is the one required field, but an empty list is accepted and gives an item without
    // clips.
    if (!object.contains("Clips") || !object["Clips"].is_array()) {
        error = "has no \"Clips\" list";
        return nullptr;
    }
    for (const auto& clip : object["Clips"]) {
        // A path that leaves the folder rejects the whole item, and the check comes before the
        // file is opened.
        if (!clip.is_string() || !engine::Files::StaysInside(clip.get<std::string>())) {
            error = "names a clip that is not a path inside the assets folder";
            return nullptr;
        }
        std::string why;
        auto opened = ClipAt(engine::Files::Combine(clipRoot, clip.get<std::string>()), why);
        if (!opened) {
            // Keeps the first reason only; the loop goes on, so the remaining clips are still
            // opened.
            if (item->Failure.empty()) item->Failure = "has a clip that cannot be used: " + why;
            continue;
        }
        // Only opened clips are added, so PrepareClips can use each pointer without a null test.
        item->Clips.push_back(std::move(opened));
    }
    return item;
}

bool AudioItem::PrepareClips() {
    // Failure is lasting: once it is set, by Parse or by an earlier call, later calls return false
    // without trying to decode again.
    if (!Failure.empty()) return false;
    for (const auto& clip : Clips) {
        if (clip->Prepare()) continue;
        Failure = "has a clip that cannot be used: " + clip->error();
        return false;
    }
    return true;
}
