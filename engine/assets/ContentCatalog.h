#pragma once
// The content catalogue: assets addressed by a string key and grouped under labels.
//
// Entries come from the manifest of the shipped files (see LoadManifest) and from
// code: in-memory assets (RegisterAsset, RegisterText) and object templates, which
// are C++ builder functions (RegisterTemplate). Every entry has a kind; the kind's
// loader turns the entry into an asset of one C++ type ("text" gives TextAsset; other
// kinds are added with RegisterLoader).
//
// Loads are asynchronous: the Async calls return a handle at once and the work is done
// in the catalogue's per-frame Update, which the engine runs at the start of every
// frame (before the components' Update), so a load started in one frame finishes in
// the next. A failed load (unknown key, asset of another type, unreadable file) ends
// with status Failed, an empty result and a warning; nothing throws.
//
// Reference counts: a loaded asset is kept, and shared by every load of its key, while
// some operation holds a reference on it; releasing the last one drops it. A single
// load holds one reference, a label load one on each of its assets. Release the
// handle (or the asset of a single load) when done. Created objects are tracked until
// ReleaseInstance.
//
// Main thread only. Reset() forgets everything (tests).

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

class ContentCatalog {
public:
    struct Entry {
        std::string Key;
        std::string Name;  // the asset's name: the file name without folder and extension, or the key
        std::string Kind;  // "text", "template", ... or "memory" for assets made in code
        std::string File;  // relative to the catalogue root; empty for entries made in code
        std::vector<std::string> Labels;
        std::string Settings;  // the manifest entry as JSON text, for kinds that read more fields
    };

    struct ResourceLocation {
        std::string Key;
        std::string Kind;
        std::string Path;  // full file path; empty for entries made in code
    };

    // Builds an object template's object under the parent (null: at the root of the active
    // scene) and returns it; null when it could not be built.
    using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

    // Makes the asset of an entry; null with an error text on failure.
    using Loader = std::function<std::shared_ptr<void>(const Entry& entry, const std::string& path, std::string& error)>;

    ContentCatalog() = delete;

    // Reads "manifest.json" of Application::StreamingAssetsPath() in the next Update.
    // Fails (with an error logged) when the manifest is missing or broken; the entries
    // made in code stay usable either way. Later calls return the first operation.
    static AssetOperationHandle InitializeAsync();
    static bool IsInitialized();

    // Reads root + "/manifest.json" now and adds its entries (replacing entries of the
    // same keys); file paths are taken relative to root. The manifest is
    //   {"assets": [{"key": "PetsData", "kind": "text", "file": "Data/PetsData.json",
    //                "labels": ["Data"]}, ...]}
    // Entries without key, kind or file, or whose file leaves the root (an absolute path
    // or ".."), are skipped with a warning. False, with an error logged, when the
    // manifest cannot be read or is not of that form.
    static bool LoadManifest(const std::string& root);

    // The loader of a kind, making assets of type `type`; replaces an earlier one.
    static void RegisterLoader(const std::string& kind, std::type_index type, Loader loader);
    template <typename T>
    static void RegisterLoader(const std::string& kind,
                               std::function<std::shared_ptr<T>(const Entry&, const std::string& path, std::string& error)> load) {
        RegisterLoader(kind, std::type_index(typeid(T)),
                       [load = std::move(load)](const Entry& e, const std::string& path, std::string& error) {
                           return std::static_pointer_cast<void>(load(e, path, error));
                       });
    }

    // A loader that every catalogue has from the start, and again after Reset, like "text": for a
    // kind whose asset type lives in another module ("texture", "sprite", "spriteatlas",
    // "audioclip"), registered from a static initialiser beside that type.
    //     const bool kRegistered = engine::ContentCatalog::AddStandardLoader<AudioClip>("audioclip", &Load);
    // Replaces an earlier one of the kind. Returns true.
    static bool AddStandardLoader(const std::string& kind, std::type_index type, Loader loader);
    template <typename T>
    static bool AddStandardLoader(const std::string& kind,
                                  std::function<std::shared_ptr<T>(const Entry&, const std::string& path, std::string& error)> load) {
        return AddStandardLoader(kind, std::type_index(typeid(T)),
                                 [load = std::move(load)](const Entry& e, const std::string& path, std::string& error) {
                                     return std::static_pointer_cast<void>(load(e, path, error));
                                 });
    }

    // An asset made in code by `make` when first loaded (make may return null: the load
    // then succeeds with an empty asset). Replaces an entry of the same key.
    template <typename T>
    static void RegisterAsset(const std::string& key, std::function<std::shared_ptr<T>()> make,
                              std::vector<std::string> labels = {}) {
        AddMemoryEntry(key, std::move(labels), std::type_index(typeid(T)),
                       [make = std::move(make)]() { return std::static_pointer_cast<void>(make()); });
    }
    // An asset made in code that every catalogue has from the start, and again after Reset, like
    // the standard templates: for assets made in code (materials), registered from a static
    // initialiser beside their users. Replaces an earlier one of the key. Returns true.
    template <typename T>
    static bool AddStandardAsset(const std::string& key, std::function<std::shared_ptr<T>()> make) {
        return AddStandardAsset(key, std::type_index(typeid(T)),
                                [make = std::move(make)]() { return std::static_pointer_cast<void>(make()); });
    }
    static bool AddStandardAsset(const std::string& key, std::type_index type, std::function<std::shared_ptr<void>()> make);
    // A text asset named after its key.
    static void RegisterText(const std::string& key, std::string text, std::vector<std::string> labels = {});
    static void Unregister(const std::string& key);

    // An object template (kind "template"); replaces an entry of the same key. Loaded by key
    // (LoadAssetAsync<ObjectTemplate>) it is a counted asset that builds copies at once.
    static void RegisterTemplate(const std::string& key, TemplateBuilder builder, std::vector<std::string> labels = {});
    // A template that every catalogue has from the start, and again after Reset, like the
    // standard loaders: for templates made in code (screens, canvases), registered from a static
    // initialiser beside their class.
    //     const bool kRegistered = engine::ContentCatalog::AddStandardTemplate("DefaultCanvas", &Build);
    // Replaces an earlier one of the key; entries registered or loaded later replace it in their
    // catalogue. Returns true.
    static bool AddStandardTemplate(const std::string& key, TemplateBuilder builder);

    // Creates an object from the template of the key under the parent, at the world position
    // with no rotation, in the next Update. Fails when the key is not a template or the parent
    // is gone by then; succeeds with an empty result when the builder made nothing. The
    // catalogue tracks the object until ReleaseInstance.
    static AssetHandle<Ref<GameObject>> InstantiateAsync(const std::string& key, const Vector3& position,
                                                         Transform* parent);
    // Forgets an object made by InstantiateAsync (it is not destroyed); false when the
    // object is not one of the catalogue's.
    static bool ReleaseInstance(GameObject* instance);
    static int InstanceCount();

    // One asset by key, typed: fails when the key is unknown or its asset is not a T.
    template <typename T>
    static AssetHandle<std::shared_ptr<T>> LoadAssetAsync(const std::string& key) {
        return AssetHandle<std::shared_ptr<T>>(StartLoad(key, std::type_index(typeid(T)), [](std::shared_ptr<void> p) {
            return std::any(std::static_pointer_cast<T>(std::move(p)));
        }));
    }

    // Every asset of type T carrying the label, in catalogue order. Fails when there is
    // none, or when one of them fails to load (then none is kept).
    template <typename T>
    static AssetHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(const std::string& label) {
        return AssetHandle<std::vector<std::shared_ptr<T>>>(
            StartLabelLoad(label, std::type_index(typeid(T)), [](std::vector<std::shared_ptr<void>> list) {
                std::vector<std::shared_ptr<T>> typed;
                typed.reserve(list.size());
                for (auto& p : list) typed.push_back(std::static_pointer_cast<T>(std::move(p)));
                return std::any(std::move(typed));
            }));
    }

    // The entries answering to a key: the entry of that key and every entry carrying it
    // as a label. An unknown key succeeds with an empty list.
    static AssetHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& key);

    // Releases the references the operation holds and its result (at once, or when it
    // finishes if it is still running; its callbacks still run). A default or already
    // released handle logs a warning.
    static void Release(const AssetOperationHandle& handle);
    // Releases the single load that produced this asset; false (with a warning) when no
    // unreleased load holds it. An empty pointer is ignored (false).
    template <typename T>
    static bool Release(const std::shared_ptr<T>& asset) {
        return ReleaseAsset(static_cast<const void*>(asset.get()));
    }

    // Finishes every operation started before this call, in start order. Operations
    // started by completion callbacks finish in the next Update. Starting an operation hooks
    // this into the running engine's scene-loading stage (once per engine).
    static void Update();
    static int PendingCount();

    // Drops every kept asset that nothing outside the catalogue holds: no one keeps the asset
    // itself, nor a handle of a load whose result holds it (loads whose handles were dropped
    // unreleased are released here). Returns how many assets went.
    static int UnloadUnused();

    // References held on a key's asset; 0 when it is not loaded.
    static int ReferenceCount(const std::string& key);
    // Number of assets currently kept.
    static int LoadedCount();
    // The entry of a key, or null.
    static const Entry* Find(const std::string& key);

    static void Reset();

private:
    using Converter = std::function<std::any(std::shared_ptr<void>)>;
    using ListConverter = std::function<std::any(std::vector<std::shared_ptr<void>>)>;

    static void AddMemoryEntry(const std::string& key, std::vector<std::string> labels, std::type_index type,
                               std::function<std::shared_ptr<void>()> make);
    static std::shared_ptr<AssetOperationState> StartLoad(const std::string& key, std::type_index type,
                                                          Converter convert);
    static std::shared_ptr<AssetOperationState> StartLabelLoad(const std::string& label, std::type_index type,
                                                               ListConverter convert);
    static bool ReleaseAsset(const void* asset);
};

}  // namespace engine
