/*
 * Loads built-in images by path, keeps a table of template builders, and runs the delayed release
 * of unused assets. A sprite load goes through the texture load of the same path, and both look in
 * the engine-wide LoadedResources service before they touch the disk. Release requests wait in
 * State with the frame they were made in, until the scene-loading hook calls ProcessFrame, which
 * releases once for all that are due and then finishes their operations.
 */
#include "engine/assets/Resources.h"

#include <cstdio>
#include <map>
#include <vector>

#include "engine/assets/ContentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// The running engine's loaded images by path.
struct LoadedResources : Service {
    // Both maps hold strong references, so a loaded image lives as long as this service, whoever
    // else drops it. The keys are the paths as asked for, without folder or extension added.
    std::map<std::string, std::shared_ptr<Texture2D>> textures;
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
};

// The templates are code, filled before main().
std::map<std::string, Resources::TemplateBuilder>& Templates() {
    // Created on first use, because registrations run from static initialisers whose order across
    // sources is not fixed. It is never deleted, so it also stays valid while other statics are
    // destroyed.
    static auto* templates = new std::map<std::string, Resources::TemplateBuilder>();
    return *templates;
}

}  // namespace

bool Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    if (!Files::StaysInside(path, true) || !builder) {
        std::fprintf(stderr, "resources: the template '%s' was refused (a path outside the resources or no builder)\n",
                     path.c_str());
        return false;
    }
    Templates().insert_or_assign(path, std::move(builder));
    return true;
}

Resources::TemplateBuilder Resources::LoadTemplate(const std::string& path) {
    if (!Files::StaysInside(path, true)) {
        Log::Warning("[Resources] " + path + " is not a path inside the resources");
        return {};
    }
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Warning("[Resources] no object template at " + path);
        return {};
    }
    return it->second;
}

// "UI/Star" becomes UI/Star.png under the "Resources" folder. Load relies on the empty result to
// tell a refused path from a file that is missing.
std::string Resources::FileOf(const std::string& path) {
    if (!Files::StaysInside(path, true)) return {};
    return Files::Combine(Files::Combine(Application::StreamingAssetsPath(), "Resources"), path + ".png");
}

template <>
std::shared_ptr<Texture2D> Resources::Load<Texture2D>(const std::string& path) {
    auto& loaded = Services::Get<LoadedResources>();
    if (auto it = loaded.textures.find(path); it != loaded.textures.end()) return it->second;
    const std::string file = FileOf(path);
    if (file.empty()) {
        Log::Warning("[Resources] " + path + " is not a path inside the resources");
        return nullptr;
    }
    auto bytes = Files::ReadAllBytes(file);
    if (!bytes) {
        Log::Warning("[Resources] " + path + ": cannot read " + file);
        return nullptr;
    }
    auto texture = Texture2D::Create(0, 0, path);
    if (!texture->LoadImage(*bytes)) {
        Log::Warning("[Resources] " + path + ": " + file + " is not a readable image");
        return nullptr;
    }
    // Stored only after the image has decoded, so a failure leaves no entry and the next call
    // tries the file again.
    loaded.textures[path] = texture;
    return texture;
}

template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path) {
    auto& loaded = Services::Get<LoadedResources>();
    if (auto it = loaded.sprites.find(path); it != loaded.sprites.end()) return it->second;
    std::shared_ptr<Texture2D> texture = Load<Texture2D>(path);
    // The texture load has already logged the reason.
    if (!texture) return nullptr;
    // The sprite is named after the last part of the path: "UI/Star" gives "Star", and a path
    // without a slash is used whole.
    const std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    auto sprite = Sprite::Create(texture,
                                 Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                                 Vector2(0.5f, 0.5f), 100.0f, name);
    if (sprite) loaded.sprites[path] = sprite;
    return sprite;
}

// The requests waiting for their pass, with the frame each was made in; the pass runs in the
// scene-loading stage, after the scene operations and the catalogue's loads.
struct Resources::State : Service {
    struct Pending {
        std::shared_ptr<AsyncOperation> Op;
        int64_t Frame = 0;
    };
    std::vector<Pending> Waiting;
    int LastCount = 0;
    StageHook Stage{FrameStage::SceneLoading, "Resources", 100, [] { Resources::ProcessFrame(); }};
};

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssetsAsync() {
    auto op = std::make_shared<AsyncOperation>("");
    Services::Get<State>().Waiting.push_back(State::Pending{op, Time::frameCount()});
    return op;
}

int Resources::LastUnloadedCount() {
    // Find can give null where no state exists, and that counts as no release yet.
    State* state = Services::Find<State>();
    return state ? state->LastCount : 0;
}

// Splits the requests by age: one made in frame 10 stays waiting through a pass in frame 10 and is
// due in frame 11. With nothing due, no release runs and LastCount keeps its value.
void Resources::ProcessFrame() {
    State& state = Services::Get<State>();
    const int64_t frame = Time::frameCount();
    std::vector<std::shared_ptr<AsyncOperation>> due;
    std::vector<State::Pending> later;
    for (auto& pending : state.Waiting) {
        if (pending.Frame < frame)
            due.push_back(std::move(pending.Op));
        else
            later.push_back(std::move(pending));
    }
    // The list is replaced before the release and the Finish calls, so a request made during them
    // joins the new list and waits for a later frame.
    state.Waiting = std::move(later);
    if (due.empty()) return;
    state.LastCount = ContentCatalog::UnloadUnused();
    // Finished last, so whoever sees the operation done can already read the new count.
    for (auto& op : due) op->Finish(false);
}

}  // namespace engine
