/*
 * Wraps the content catalogue's asynchronous operations in callbacks and routines that wait frame
 * by frame. Initialize registers a listener for atlas requests; each request becomes a catalogue
 * key and a WaitForAtlas routine, which loads the atlas or waits for the handle already stored
 * under that key. The pending count lets WaitForAtlases see when the started loads have finished,
 * and UnloadAtlases empties the store.
 */
#include "content/assets/AssetManager.h"

#include <charconv>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace {

std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

engine::Routine AssetManager::Initialize() {
    // 0 means not registered; the test keeps a repeated Initialize from adding a second listener,
    // which would handle each request twice.
    if (_atlasListener == 0) {
        engine::Ref<AssetManager> self(this);
        _atlasListener = engine::SpriteAtlasManager::AddAtlasRequestedListener(
            [self](const std::string& tag, BindAction bind) {
                if (self) self->RequestAtlas(tag, std::move(bind));
            });
    }
    engine::Log::Info("[AssetMgr] Initialize");
    co_await engine::NextFrame();

    engine::AssetOperationHandle init = engine::ContentCatalog::InitializeAsync();
    while (!init.IsDone()) co_await engine::NextFrame();
    co_await engine::NextFrame();
}

engine::Routine AssetManager::Activiate() { co_return; }

engine::Routine AssetManager::Shutdown() { co_return; }

void AssetManager::OnDestroy() {
    if (_atlasListener != 0) engine::SpriteAtlasManager::RemoveAtlasRequestedListener(_atlasListener);
    _atlasListener = 0;
}

void AssetManager::Unload(const engine::AssetOperationHandle& handle) {
    engine::Log::Info("Release Loaded Asset: " + handle.ToString());
    engine::ContentCatalog::Release(handle);
}

AssetManager::InstantiateHandle AssetManager::Instantiate(const std::string& key, const engine::Vector3& position,
                                                          engine::Transform* parent, InstantiateCallback callback) {
    InstantiateHandle handle = engine::ContentCatalog::InstantiateAsync(key, position, parent);
    handle.Completed([key, callback = std::move(callback)](const InstantiateHandle& done) {
        // The callback gets null on both failure paths: when the operation fails, and when it
        // succeeds but its reference no longer holds an object.
        if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
            engine::Log::Error("[AssetMgr] Instantiate Operation Failed for Asset: " + key);
            engine::ContentCatalog::Release(done);
            if (callback) callback(nullptr);
            return;
        }
        engine::GameObject* object = done.Result().Get();
        if (object == nullptr) {
            engine::Log::Error("[AssetMgr] Instantiated Object if Null: " + key);
            if (callback) callback(nullptr);
            return;
        }
        if (callback) callback(object);
    });
    return handle;
}

void AssetManager::Destroy(engine::GameObject* instance) {
    if (instance == nullptr) return;
    engine::ContentCatalog::ReleaseInstance(instance);
    engine::Object::Destroy(instance);
}

// Looks up the key's locations without loading the asset. With no completion there is nobody to
// tell, so the lookup is skipped.
engine::Routine AssetManager::ValidateKey(std::string key, std::function<void(bool)> completion) {
    if (!completion) co_return;
    auto locations = engine::ContentCatalog::LoadResourceLocationsAsync(key);
    while (!locations.IsDone()) co_await engine::NextFrame();
    // The answer is taken before the release, because the list belongs to the operation.
    bool known = !locations.Result().empty();
    engine::ContentCatalog::Release(locations);
    completion(known);
}

std::string AssetManager::AtlasKey(const std::string& tag) {
    // Both limits are exclusive and both must be passed: 3000 MB with a width of 2048 gives "-HD",
    // but a width of exactly 1920 gives "-SD" whatever the memory.
    const bool hd = engine::SystemInfo::SystemMemorySize() > 1024 && engine::Screen::Width() > 1920;
    return "Assets/SpriteAtlases/" + tag + (hd ? "-HD" : "-SD") + ".spriteatlas";
}

void AssetManager::RequestAtlas(const std::string& tag, BindAction bind) {
    StartRoutine(WaitForAtlas(AtlasKey(tag), std::move(bind)));
}

engine::Routine AssetManager::WaitForAtlas(std::string key, BindAction bind) {
    auto cached = atlasHandles.find(key);
    if (cached == atlasHandles.end()) {
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        // Raised before the load starts, so that the handler's decrement cannot come first and
        // take the count below 0.
        ++_loadCount;
        auto handle = engine::ContentCatalog::LoadAssetAsync<engine::SpriteAtlas>(key);
        // Stored before the first wait, so a second request for the key, even while this load is
        // pending, takes the cached path and starts no other load.
        atlasHandles[key] = handle;
        engine::Ref<AssetManager> self(this);
        // Counting down and binding happen in the handler, not after the loop below, so they do
        // not depend on this routine still running.
        handle.Completed([self, key, bind, start](const engine::AssetHandle<std::shared_ptr<engine::SpriteAtlas>>& done) {
            if (self) --self->_loadCount;
            if (bind) bind(done.Result());
            const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() - start);
            engine::Log::Info("Tag: " + key + " Load Time: " + FloatText(elapsed));
        });
        while (!handle.IsDone()) co_await engine::NextFrame();
        co_return;
    }
    engine::Log::Info("Tag: " + key + " already cached.");
    // A copy of the handle, since UnloadAtlases can clear the map during the wait and leave the
    // iterator invalid.
    auto handle = cached->second;
    while (!handle.IsDone()) co_await engine::NextFrame();
    if (bind) bind(handle.Result());
}

engine::Routine AssetManager::WaitForAtlases() {
    while (_loadCount > 0) co_await engine::NextFrame();
}

void AssetManager::UnloadAtlases() {
    engine::Log::Info("Unload Atlases Called: " + std::to_string(atlasHandles.size()));
    for (auto& [key, handle] : atlasHandles) engine::ContentCatalog::Release(handle);
    // With the entries gone, the next request for a key loads its atlas again.
    atlasHandles.clear();
}
