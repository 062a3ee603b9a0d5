#pragma once
// The one service through which the app reaches the content catalogue: loading assets by
// key and whole labels, creating objects from templates, and answering the engine's late
// sprite-atlas requests with the high- or standard-definition atlas for the device.
//
// Results arrive through callbacks carrying an AsyncResult and the asset (empty on
// failure); nothing throws. Assets loaded by key and objects created from templates belong
// to the caller, who gives them back with Unload and Destroy; label groups and atlases
// belong to the manager.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/managers/ManagerBase.h"
#include "core/util/AsyncResult.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

class AssetManager : public ManagerBase {
public:
    template <typename T>
    using LoadCallback = std::function<void(AsyncResult, std::shared_ptr<T>)>;
    template <typename T>
    using LoadLabelCallback = std::function<void(AsyncResult, std::vector<std::shared_ptr<T>>)>;
    using InstantiateCallback = std::function<void(engine::GameObject*)>;
    template <typename T>
    using InstantiateCallbackT = std::function<void(AsyncResult, T*)>;
    using BindAction = engine::SpriteAtlasManager::BindAction;

    template <typename T>
    using LoadHandle = engine::AssetHandle<std::shared_ptr<T>>;
    using InstantiateHandle = engine::AssetHandle<engine::Ref<engine::GameObject>>;

    // Registers the atlas-request handler and initialises the catalogue.
    engine::Routine Initialize() override;
    engine::Routine Activiate() override;
    engine::Routine Shutdown() override;

    // Starts loading one asset; the callback (may be empty) gets Succeeded and the asset,
    // or Failed and nothing (the failed handle is released).
    template <typename T>
    LoadHandle<T> LoadAsset(const std::string& key, LoadCallback<T> callback) {
        LoadHandle<T> handle = engine::ContentCatalog::LoadAssetAsync<T>(key);
        handle.Completed([callback = std::move(callback)](const LoadHandle<T>& done) {
            if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
                engine::Log::Warning("[AssetMgr] Load Operation Failed");
                engine::ContentCatalog::Release(done);
                if (callback) callback(AsyncResult::Failed, nullptr);
                return;
            }
            if (callback) callback(AsyncResult::Succeeded, done.Result());
        });
        return handle;
    }

    void Unload(const engine::AssetOperationHandle& handle);
    // Gives back an asset obtained from LoadAsset; an empty reference is ignored.
    template <typename T>
    void Unload(const std::shared_ptr<T>& asset) {
        if (!asset) return;
        engine::Log::Info("Releasing Loaded Asset: " + AssetText(*asset));
        engine::ContentCatalog::Release(asset);
    }

    // Loads every asset of the label once; a label already loaded answers at once with the
    // stored list, one still loading is waited for.
    template <typename T>
    engine::Routine LoadLabel(std::string label, LoadLabelCallback<T> callback);
    // Releases the label's group and returns the names of its assets; an unknown label gives
    // an empty list (with a warning).
    template <typename T>
    std::vector<std::string> ReleaseLabel(const std::string& label);

    // Creates an object from the template of the key; the callback (may be empty) gets it, or
    // nothing on failure.
    InstantiateHandle Instantiate(const std::string& key, const engine::Vector3& position, engine::Transform* parent,
                                  InstantiateCallback callback);
    // Creates the object, places it (local position, or anchored position for UI objects,
    // unless ignorePos), sets it active or not, and reports its component T: Failed and
    // nothing when no object was made or it lacks a T (the object then stays).
    template <typename T>
    engine::Routine Instantiate(std::string key, engine::Vector3 position, engine::Transform* parent,
                                InstantiateCallbackT<T> callback, bool initActive = true, bool ignorePos = false);
    // Releases the instance in the catalogue, then destroys the object.
    void Destroy(engine::GameObject* instance);

    // Tells the completion whether the catalogue knows the key.
    engine::Routine ValidateKey(std::string key, std::function<void(bool)> completion);

    // The engine's request for the atlas of a tag.
    void RequestAtlas(const std::string& tag, BindAction bind);
    // "Assets/SpriteAtlases/" + tag + "-HD" or "-SD" + ".spriteatlas": "-HD" only with more
    // than 1024 MB of memory and a screen wider than 1920 pixels.
    static std::string AtlasKey(const std::string& tag);
    // Ends when no atlas load is pending.
    engine::Routine WaitForAtlases();
    // Releases every loaded atlas.
    void UnloadAtlases();

    int32_t LoadCount() const { return _loadCount; }
    bool IsLabelLoaded(const std::string& label) const { return _loadedGroups.count(label) != 0; }
    int AtlasCount() const { return static_cast<int>(atlasHandles.size()); }

protected:
    void OnDestroy() override;

private:
    engine::Routine WaitForAtlas(std::string key, BindAction bind);

    template <typename T>
    static std::string AssetText(const T& asset) {
        if constexpr (requires { asset.Name(); })
            return std::string(asset.Name());
        else if constexpr (requires { asset.name(); })
            return std::string(asset.name());
        else
            return "asset";
    }

    std::map<std::string, engine::AssetOperationHandle> _loadedGroups;
    int32_t _loadCount = 0;
    std::map<std::string, engine::AssetHandle<std::shared_ptr<engine::SpriteAtlas>>> atlasHandles;
    int _atlasListener = 0;
};

template <typename T>
engine::Routine AssetManager::LoadLabel(std::string label, LoadLabelCallback<T> callback) {
    using List = std::vector<std::shared_ptr<T>>;
    engine::AssetOperationHandle watched;
    auto stored = _loadedGroups.find(label);
    if (stored != _loadedGroups.end()) {
        engine::Log::Warning("the Label group: " + label + " has already been loaded.");
        if (stored->second.IsDone() && stored->second.Status() == engine::AsyncOperationStatus::Succeeded) {
            if (callback) callback(AsyncResult::Succeeded, stored->second.ResultAs<List>());
            co_return;
        }
        if (stored->second.IsDone()) stored->second = engine::ContentCatalog::LoadAssetsAsync<T>(label);
        watched = stored->second;
    } else {
        watched = engine::ContentCatalog::LoadAssetsAsync<T>(label);
        _loadedGroups[label] = watched;
    }

    while (!watched.IsDone()) co_await engine::NextFrame();

    if (watched.Status() == engine::AsyncOperationStatus::Succeeded) {
        engine::Log::Info("Load Label: " + label + " Complete!");
        // A group released while it was loading is not stored again.
        if (watched.IsValid()) _loadedGroups[label] = watched;
        if (callback) callback(AsyncResult::Succeeded, watched.ResultAs<List>());
    } else {
        auto entry = _loadedGroups.find(label);
        if (entry != _loadedGroups.end() && entry->second == watched) _loadedGroups.erase(entry);
        engine::Log::Warning("The Label Group: " + label + " was not successfully loaded.");
        if (callback) callback(AsyncResult::Failed, {});
    }
}

template <typename T>
std::vector<std::string> AssetManager::ReleaseLabel(const std::string& label) {
    using List = std::vector<std::shared_ptr<T>>;
    auto stored = _loadedGroups.find(label);
    if (stored == _loadedGroups.end()) {
        engine::Log::Warning("The label: " + label + " has not been loaded and cannot be released.");
        return {};
    }
    std::vector<std::string> names;
    if (stored->second.ResultIs<List>()) {
        for (const auto& asset : stored->second.ResultAs<List>())
            if (asset) names.push_back(AssetText(*asset));
    } else {
        engine::Log::Warning("[AssetMgr] Unable to get Asset item results from Asset group with label: " + label);
    }
    engine::ContentCatalog::Release(stored->second);
    _loadedGroups.erase(stored);
    engine::Log::Info("The label: " + label + " has been unloaded.");
    return names;
}

template <typename T>
engine::Routine AssetManager::Instantiate(std::string key, engine::Vector3 position, engine::Transform* parent,
                                          InstantiateCallbackT<T> callback, bool initActive, bool ignorePos) {
    // Shared with the creation handler, which may run after this routine was stopped.
    auto made = std::make_shared<engine::Ref<engine::GameObject>>();
    InstantiateHandle handle =
        Instantiate(key, position, parent, [made, position, initActive, ignorePos](engine::GameObject* object) {
            if (object == nullptr) return;
            *made = object;
            if (!ignorePos) {
                if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform())) {
                    engine::Log::Info("Set UI Object to: " + position.ToString());
                    rect->SetAnchoredPosition(engine::Vector2(position.x, position.y));
                } else {
                    object->transform()->SetLocalPosition(position);
                }
            }
            object->SetActive(initActive);
        });
    while (!handle.IsDone()) co_await engine::NextFrame();

    engine::GameObject* object = made->Get();
    if (object == nullptr) {
        if (callback) callback(AsyncResult::Failed, nullptr);
        co_return;
    }
    T* component = object->GetComponent<T>();
    if (callback) callback(component ? AsyncResult::Succeeded : AsyncResult::Failed, component);
}
