/*
 * Loads assets, builds objects and answers location queries by key or label through queued
 * operations. A request goes through Start, which only stores a closure in Pending; Update later
 * runs it, marks it done, calls its callbacks and forgets it if it was released meanwhile. Acquire
 * and DropReference count references per key in Loaded, and each operation lists what it holds in
 * HeldKeys, so a release gives back exactly that. Per-engine state sits in one CatalogState, while
 * the standard lists outlive it and fill each new one.
 */
#include "engine/assets/ContentCatalog.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StageHook.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// One catalogue line. An entry made in code has either Make or Build set; a manifest entry has
// neither and is loaded by the loader registered for its Kind.
struct CatalogEntry {
    ContentCatalog::Entry Info;
    std::optional<std::type_index> MemoryType;  // entries made in code
    std::function<std::shared_ptr<void>()> Make;
    ContentCatalog::TemplateBuilder Build;      // templates
};

struct LoaderInfo {
    // Compared with the type a caller asks for before anything is loaded.
    std::type_index Type;
    ContentCatalog::Loader Load;
};

// A kept asset. References counts the keys held by operations and is separate from the shared
// pointer's own count, which also includes copies callers took out of a result.
struct LoadedAsset {
    std::shared_ptr<void> Asset;
    int References = 0;
};

struct PendingOperation {
    std::shared_ptr<AssetOperationState> State;
    // Called once, by Update; it sets the status and the result or error, while Update sets Done.
    std::function<void(AssetOperationState&)> Run;
};

// A single load holding references, kept so that Release(asset) finds it even when the
// caller dropped its handle.
struct SingleLoad {
    std::shared_ptr<AssetOperationState> State;
    // Used only for comparing addresses; null until the load has run successfully.
    const void* Asset = nullptr;
};

// Loaders of other modules' kinds, registered before main(); code, not run state.
std::map<std::string, LoaderInfo>& StandardLoaders() {
    // Created on first use, so static initialisers in other source files can register in any
    // order, and never destroyed, so it stays usable during exit.
    static auto* loaders = new std::map<std::string, LoaderInfo>();
    return *loaders;
}

// Templates made in code that every catalogue starts with, by key; code, not run state.
std::map<std::string, ContentCatalog::TemplateBuilder>& StandardTemplates() {
    static auto* templates = new std::map<std::string, ContentCatalog::TemplateBuilder>();
    return *templates;
}

// Assets made in code that every catalogue starts with, by key; code, not run state.
struct StandardAsset {
    std::type_index Type;
    std::function<std::shared_ptr<void>()> Make;
};
std::map<std::string, StandardAsset>& StandardAssets() {
    static auto* assets = new std::map<std::string, StandardAsset>();
    return *assets;
}

// Such an entry is resolved through MemoryType and Make, so the kind "memory" needs no loader and
// the file stays empty.
CatalogEntry MemoryEntry(const std::string& key, std::vector<std::string> labels, std::type_index type,
                         std::function<std::shared_ptr<void>()> make) {
    CatalogEntry entry;
    entry.Info.Key = key;
    entry.Info.Name = key;
    entry.Info.Kind = "memory";
    entry.Info.Labels = std::move(labels);
    entry.MemoryType = type;
    entry.Make = std::move(make);
    return entry;
}

CatalogEntry TemplateEntry(const std::string& key, ContentCatalog::TemplateBuilder builder,
                           std::vector<std::string> labels) {
    CatalogEntry entry;
    entry.Info.Key = key;
    entry.Info.Name = key;
    entry.Info.Kind = "template";
    entry.Info.Labels = std::move(labels);
    entry.Build = std::move(builder);
    return entry;
}

// The running engine's catalogue: entries (from the manifest and from code), loaders, kept
// assets, pending operations and instances. A new engine starts with an empty catalogue and the
// standard loaders.
struct CatalogState : Service {
    std::string Root;
    std::vector<CatalogEntry> Entries;  // catalogue order
    std::map<std::string, LoaderInfo> Loaders;
    // By catalogue key. An entry can leave the catalogue while its asset stays here, so releasing
    // goes by key and not through Entries.
    std::map<std::string, LoadedAsset> Loaded;
    std::vector<PendingOperation> Pending;
    std::vector<SingleLoad> SingleLoads;
    std::vector<Ref<GameObject>> Instances;
    // Kept after it finishes, so that each later InitializeAsync call gets the same operation.
    std::shared_ptr<AssetOperationState> Init;
    bool Initialized = false;
    uint64_t NextId = 1;

    // Operations still pending when the engine goes never complete; their completion callbacks
    // (which hold handles to their own operation) are dropped so nothing is kept alive.
    ~CatalogState() override {
        for (auto& op : Pending) op.State->Completed.clear();
        if (Init) Init->Completed.clear();
    }
    // The declared destructor suppresses the implicit move operations, and Reset needs move
    // assignment.
    CatalogState(CatalogState&&) = default;
    CatalogState& operator=(CatalogState&&) = default;

    CatalogState() {
        Loaders.emplace("text", LoaderInfo{std::type_index(typeid(TextAsset)),
                                           [](const ContentCatalog::Entry& entry, const std::string& path,
                                              std::string& error) -> std::shared_ptr<void> {
                                               auto text = Files::ReadAllText(path);
                                               if (!text) {
                                                   error = "cannot read " + path;
                                                   return nullptr;
                                               }
                                               return std::make_shared<TextAsset>(entry.Name, std::move(*text));
                                           }});
        // Runs after "text" is in place and overwrites, so a standard loader for that kind would
        // win over the one above.
        for (const auto& [kind, loader] : StandardLoaders()) Loaders.insert_or_assign(kind, loader);
        for (const auto& [key, builder] : StandardTemplates()) Entries.push_back(TemplateEntry(key, builder, {}));
        for (const auto& [key, asset] : StandardAssets()) Entries.push_back(MemoryEntry(key, {}, asset.Type, asset.Make));
    }
};

CatalogState& S() { return Services::Get<CatalogState>(); }

void Warn(const std::string& text) { Log::Warning("[Catalog] " + text); }

// The pointer goes into the Entries vector, so it must not be kept across an addition or removal.
CatalogEntry* FindEntry(const std::string& key) {
    for (auto& entry : S().Entries)
        if (entry.Info.Key == key) return &entry;
    return nullptr;
}

// Replacing in place keeps the entry's position, and with it the order in which label loads and
// location queries return their results.
void AddOrReplace(CatalogEntry entry) {
    if (CatalogEntry* existing = FindEntry(entry.Info.Key))
        *existing = std::move(entry);
    else
        S().Entries.push_back(std::move(entry));
}

// Finds the type without loading anything. Empty when no loader is registered for the entry's
// kind.
std::optional<std::type_index> TypeOf(const CatalogEntry& entry) {
    if (entry.MemoryType) return entry.MemoryType;
    if (entry.Build) return std::type_index(typeid(ObjectTemplate));
    auto it = S().Loaders.find(entry.Info.Kind);
    if (it == S().Loaders.end()) return std::nullopt;
    return it->second.Type;
}

// Empty for entries made in code, which have no file.
std::string FullPath(const CatalogEntry& entry) {
    return entry.Info.File.empty() ? std::string() : Files::Combine(S().Root, entry.Info.File);
}

bool HasLabel(const CatalogEntry& entry, const std::string& label) {
    return std::find(entry.Info.Labels.begin(), entry.Info.Labels.end(), label) != entry.Info.Labels.end();
}

// Takes a reference on the entry's asset, loading it when it is not kept yet.
bool Acquire(const CatalogEntry& entry, std::shared_ptr<void>& asset, std::string& error) {
    auto& loaded = S().Loaded;
    auto it = loaded.find(entry.Info.Key);
    if (it != loaded.end()) {
        // The kept asset is shared, so neither the file nor the maker is used again until the last
        // reference goes.
        ++it->second.References;
        asset = it->second.Asset;
        return true;
    }
    if (entry.Make) {
        asset = entry.Make();
    } else if (entry.Build) {
        asset = ObjectTemplate::Create(entry.Info.Key, entry.Build);
    } else {
        auto loader = S().Loaders.find(entry.Info.Kind);
        if (loader == S().Loaders.end()) {
            error = "no loader for the kind \"" + entry.Info.Kind + "\" of " + entry.Info.Key;
            return false;
        }
        std::string why;
        asset = loader->second.Load(entry.Info, FullPath(entry), why);
        // A loader reports failure by returning null together with a reason. Null without a reason
        // is kept as a loaded, empty asset.
        if (!asset && !why.empty()) {
            error = why;
            return false;
        }
    }
    // The count starts at 1 for the operation that is loading; that caller must add the key to its
    // HeldKeys or the reference is never given back.
    loaded[entry.Info.Key] = LoadedAsset{asset, 1};
    return true;
}

void DropReference(const std::string& key) {
    auto& loaded = S().Loaded;
    auto it = loaded.find(key);
    // UnloadUnused can erase an asset whatever its count, so an operation released afterwards may
    // find its key gone.
    if (it == loaded.end()) return;
    if (--it->second.References <= 0) loaded.erase(it);
}

void DropHeld(AssetOperationState& state) {
    // The list is emptied before the references are dropped, so a second call for the same
    // operation gives nothing back twice. Update relies on this when a callback has already
    // released its own operation.
    auto keys = std::move(state.HeldKeys);
    state.HeldKeys.clear();
    for (const auto& key : keys) DropReference(key);
}

// The catalogue's loads step at the start of the scene-loading stage, one callback per engine.
struct CatalogStage : Service {
    StageHook loads{FrameStage::SceneLoading, "ContentCatalog", -100, [] { ContentCatalog::Update(); }};
};

// Called by each Start; fetching the service is what puts the stage hook in place, and without the
// hook nothing would run the queue.
void EnsureHooked() { Services::Get<CatalogStage>(); }

// A released operation gives back its references and its result, so the assets go as
// soon as nothing else keeps them.
void Forget(AssetOperationState& state) {
    DropHeld(state);
    state.Result.reset();
    auto& loads = S().SingleLoads;
    // This may destroy the list's share of the state, so callers hold a shared pointer of their
    // own during the call, as Update, Release and UnloadUnused do.
    loads.erase(std::remove_if(loads.begin(), loads.end(), [&state](const SingleLoad& l) { return l.State.get() == &state; }),
                loads.end());
}

// Only queues the work: the closure does not run here, so the caller can still add callbacks or
// record the state, as StartLoad does in SingleLoads.
std::shared_ptr<AssetOperationState> Start(const std::string& debugName,
                                           std::function<void(AssetOperationState&)> run) {
    EnsureHooked();
    auto state = std::make_shared<AssetOperationState>();
    state->Id = S().NextId++;
    state->DebugName = debugName;
    S().Pending.push_back(PendingOperation{state, std::move(run)});
    return state;
}

// Returns void so that closures can end with "return Fail(...)". Update still marks the operation
// done and runs its callbacks, so failure reaches the listeners too.
void Fail(AssetOperationState& state, const std::string& why) {
    state.Status = AsyncOperationStatus::Failed;
    state.Error = why;
    state.Result.reset();
    Warn(why);
}

}  // namespace

AssetOperationHandle ContentCatalog::InitializeAsync() {
    // The manifest is queued once per catalogue state; repeated calls share the first operation,
    // even when it failed.
    if (!S().Init) {
        S().Init = Start("InitializeCatalog", [](AssetOperationState& state) {
            if (LoadManifest(Application::StreamingAssetsPath())) {
                state.Status = AsyncOperationStatus::Succeeded;
            } else {
                state.Status = AsyncOperationStatus::Failed;
                state.Error = "the manifest could not be read";
            }
            // Set on failure as well: it tells that the attempt has finished, not that the
            // manifest was read.
            S().Initialized = true;
        });
    }
    return AssetOperationHandle(S().Init);
}

bool ContentCatalog::IsInitialized() { return S().Initialized; }

bool ContentCatalog::LoadManifest(const std::string& root) {
    const std::string path = Files::Combine(root, "manifest.json");
    auto text = Files::ReadAllText(path);
    if (!text) {
        Log::Error("[Catalog] Cannot read the manifest " + path);
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("assets") ||
        !manifest["assets"].is_array()) {
        Log::Error("[Catalog] The manifest " + path + " is not an object with an \"assets\" list");
        return false;
    }
    // Set only once the manifest has the right shape, so a failed read leaves the earlier root and
    // entries as they were.
    S().Root = root;
    int index = 0;
    for (const auto& item : manifest["assets"]) {
        // The index moves on for skipped items too, so it matches the position in the list: the
        // third item is "manifest entry 2".
        const std::string where = "manifest entry " + std::to_string(index++);
        // A missing field, a field that is not a string and an item that is not an object all read
        // as empty, so the one check below covers them.
        auto textOf = [&item](const char* name) -> std::string {
            if (!item.is_object() || !item.contains(name) || !item[name].is_string()) return {};
            return item[name].get<std::string>();
        };
        CatalogEntry entry;
        entry.Info.Key = textOf("key");
        entry.Info.Kind = textOf("kind");
        entry.Info.File = textOf("file");
        if (entry.Info.Key.empty() || entry.Info.Kind.empty() || entry.Info.File.empty()) {
            Warn(where + " lacks a key, kind or file and is skipped");
            continue;
        }
        // The file is later joined to Root, so a path leading out of that folder is refused here,
        // before any loader sees it.
        if (!Files::StaysInside(entry.Info.File)) {
            Warn(where + " (" + entry.Info.Key + ") names a file outside the assets folder and is skipped");
            continue;
        }
        // The item is known to be an object here, since three fields were read from it. Labels
        // that are not strings are dropped without a warning.
        if (item.contains("labels") && item["labels"].is_array()) {
            for (const auto& label : item["labels"])
                if (label.is_string()) entry.Info.Labels.push_back(label.get<std::string>());
        }
        entry.Info.Name = Files::StemOf(entry.Info.File);
        // The whole item is kept as text, so a loader, which is handed the Entry, can read further
        // fields of its own kind.
        entry.Info.Settings = item.dump();
        // A later item with the same key replaces an earlier one, and also an entry made in code.
        // Entries absent from the manifest stay.
        AddOrReplace(std::move(entry));
    }
    return true;
}

void ContentCatalog::RegisterLoader(const std::string& kind, std::type_index type, Loader loader) {
    // Holds for the current catalogue state only; Reset drops it, unlike a loader added through
    // AddStandardLoader.
    S().Loaders.insert_or_assign(kind, LoaderInfo{type, std::move(loader)});
}

bool ContentCatalog::AddStandardLoader(const std::string& kind, std::type_index type, Loader loader) {
    LoaderInfo info{type, std::move(loader)};
    StandardLoaders().insert_or_assign(kind, info);
    // A running catalogue took its copy of the standard list when it was made, so it has to be
    // updated separately. Without one, the constructor picks the loader up later.
    if (auto* running = Services::Find<CatalogState>()) running->Loaders.insert_or_assign(kind, std::move(info));
    // The constant result lets the initialiser of a namespace-scope variable make this call before
    // main().
    return true;
}

void ContentCatalog::AddMemoryEntry(const std::string& key, std::vector<std::string> labels, std::type_index type,
                                    std::function<std::shared_ptr<void>()> make) {
    AddOrReplace(MemoryEntry(key, std::move(labels), type, std::move(make)));
}

bool ContentCatalog::AddStandardAsset(const std::string& key, std::type_index type,
                                      std::function<std::shared_ptr<void>()> make) {
    // The maker is copied here because the running catalogue, if there is one, takes its own
    // below.
    StandardAssets().insert_or_assign(key, StandardAsset{type, make});
    if (Services::Find<CatalogState>() != nullptr) AddOrReplace(MemoryEntry(key, {}, type, std::move(make)));
    return true;
}

void ContentCatalog::RegisterText(const std::string& key, std::string text, std::vector<std::string> labels) {
    // The closure owns the text, so the asset can be made anew after it has been unloaded.
    RegisterAsset<TextAsset>(
        key, [key, text = std::move(text)]() { return std::make_shared<TextAsset>(key, text); }, std::move(labels));
}

void ContentCatalog::Unregister(const std::string& key) {
    auto& entries = S().Entries;
    // Leaves Loaded alone: operations that already hold the asset keep it and can still release
    // it, while new loads of the key fail as unknown.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const CatalogEntry& e) { return e.Info.Key == key; }),
                  entries.end());
}

void ContentCatalog::RegisterTemplate(const std::string& key, TemplateBuilder builder, std::vector<std::string> labels) {
    AddOrReplace(TemplateEntry(key, std::move(builder), std::move(labels)));
}

bool ContentCatalog::AddStandardTemplate(const std::string& key, TemplateBuilder builder) {
    StandardTemplates().insert_or_assign(key, builder);
    if (Services::Find<CatalogState>() != nullptr) AddOrReplace(TemplateEntry(key, std::move(builder), {}));
    return true;
}

AssetHandle<Ref<GameObject>> ContentCatalog::InstantiateAsync(const std::string& key, const Vector3& position,
                                                               Transform* parent) {
    Ref<Transform> parentRef(parent);
    // The parent may be destroyed before the closure runs, and its reference then reads as empty,
    // just as with no parent at all. This flag tells the two apart, so the object is not built at
    // the root by mistake.
    const bool hasParent = parent != nullptr;
    return AssetHandle<Ref<GameObject>>(Start(key, [key, position, parentRef, hasParent](AssetOperationState& op) {
        // Looked up when the operation runs, since the entry may have been replaced or removed
        // after the request.
        const CatalogEntry* entry = FindEntry(key);
        if (!entry || !entry->Build) return Fail(op, "No object template with the key " + key);
        if (hasParent && !parentRef) return Fail(op, "The parent of " + key + " is gone");
        GameObject* made = entry->Build(parentRef.Get());
        op.Status = AsyncOperationStatus::Succeeded;
        // A builder that makes nothing still counts as success, with an empty reference as the
        // result.
        if (made == nullptr) {
            op.Result = Ref<GameObject>();
            return;
        }
        made->transform()->SetPosition(position);
        // Overwrites any rotation the builder gave the root object.
        made->transform()->SetRotation(Quaternion::Identity());
        S().Instances.emplace_back(made);
        op.Result = Ref<GameObject>(made);
    }));
}

bool ContentCatalog::ReleaseInstance(GameObject* instance) {
    if (instance == nullptr) return false;
    auto& instances = S().Instances;
    // Takes the object off the list and does nothing else to it; false when it was not tracked,
    // for example on a second call.
    for (auto it = instances.begin(); it != instances.end(); ++it) {
        if (it->Get() == instance) {
            instances.erase(it);
            return true;
        }
    }
    return false;
}

int ContentCatalog::InstanceCount() {
    auto& instances = S().Instances;
    // Objects destroyed elsewhere leave empty references behind, which are swept out before
    // counting.
    instances.erase(std::remove_if(instances.begin(), instances.end(), [](const Ref<GameObject>& r) { return !r; }),
                    instances.end());
    return static_cast<int>(instances.size());
}

std::shared_ptr<AssetOperationState> ContentCatalog::StartLoad(const std::string& key, std::type_index type,
                                                               Converter convert) {
    auto state = Start(key, [key, type, convert = std::move(convert)](AssetOperationState& op) {
        const CatalogEntry* entry = FindEntry(key);
        if (!entry) return Fail(op, "Unknown key: " + key);
        auto entryType = TypeOf(*entry);
        // An unknown type passes on purpose: Acquire then fails with the message that names the
        // missing loader.
        if (entryType && *entryType != type)
            return Fail(op, "The asset " + key + " is not of the requested type");
        std::shared_ptr<void> asset;
        std::string error;
        if (!Acquire(*entry, asset, error)) return Fail(op, "Cannot load " + key + ": " + error);
        op.HeldKeys.push_back(key);
        op.Status = AsyncOperationStatus::Succeeded;
        // Has to happen before the pointer is moved into the result below; ReleaseAsset and
        // UnloadUnused find the load by this address.
        for (auto& load : S().SingleLoads)
            if (load.State.get() == &op) load.Asset = asset.get();
        op.Result = convert(std::move(asset));
    });
    // Added after Start, yet in time for the closure, which runs in a later Update.
    S().SingleLoads.push_back(SingleLoad{state, nullptr});
    return state;
}

std::shared_ptr<AssetOperationState> ContentCatalog::StartLabelLoad(const std::string& label, std::type_index type,
                                                                    ListConverter convert) {
    return Start(label, [label, type, convert = std::move(convert)](AssetOperationState& op) {
        std::vector<const CatalogEntry*> members;
        // Members are gathered first, in catalogue order. Labelled entries of another type, or
        // with no loader, are passed over and do not fail the load.
        for (const auto& entry : S().Entries) {
            auto entryType = TypeOf(entry);
            if (HasLabel(entry, label) && entryType && *entryType == type) members.push_back(&entry);
        }
        if (members.empty()) return Fail(op, "No asset of the requested type carries the label " + label);
        std::vector<std::shared_ptr<void>> assets;
        for (const CatalogEntry* entry : members) {
            std::shared_ptr<void> asset;
            std::string error;
            if (!Acquire(*entry, asset, error)) {
                // The load succeeds as a whole or not at all: if the third of three members fails,
                // the references on the first two are given back.
                DropHeld(op);
                return Fail(op, "Cannot load " + entry->Info.Key + " of the label " + label + ": " + error);
            }
            op.HeldKeys.push_back(entry->Info.Key);
            assets.push_back(std::move(asset));
        }
        op.Status = AsyncOperationStatus::Succeeded;
        op.Result = convert(std::move(assets));
    });
}

AssetHandle<std::vector<ContentCatalog::ResourceLocation>> ContentCatalog::LoadResourceLocationsAsync(
    const std::string& key) {
    // Takes no references and loads nothing. A key or label that matches no entry gives an empty
    // list and still succeeds.
    return AssetHandle<std::vector<ResourceLocation>>(Start(key, [key](AssetOperationState& op) {
        std::vector<ResourceLocation> locations;
        for (const auto& entry : S().Entries)
            if (entry.Info.Key == key || HasLabel(entry, key))
                locations.push_back(ResourceLocation{entry.Info.Key, entry.Info.Kind, FullPath(entry)});
        op.Status = AsyncOperationStatus::Succeeded;
        op.Result = std::move(locations);
    }));
}

void ContentCatalog::Release(const AssetOperationHandle& handle) {
    const auto& state = handle.State();
    if (!state || state->Released) {
        Warn("Release of an invalid or already released handle " + handle.ToString());
        return;
    }
    state->Released = true;
    // A pending operation is only marked here; it still runs, and Update forgets it afterwards,
    // when its references exist to be given back.
    if (state->Done) Forget(*state);
}

bool ContentCatalog::ReleaseAsset(const void* asset) {
    if (asset == nullptr) return false;
    for (auto& load : S().SingleLoads) {
        // A copy, because Release erases this element from the list being walked; the loop has to
        // end right after it for the same reason.
        auto state = load.State;
        // Each call gives back one load, the earliest still held: after two loads of one key, the
        // first call takes the count from 2 to 1.
        if (load.Asset == asset && state->Done && !state->Released) {
            Release(AssetOperationHandle(state));
            return true;
        }
    }
    Warn("Release of an asset that no load holds");
    return false;
}

void ContentCatalog::Update() {
    auto& s = S();
    // Taking the whole queue first means that operations started by a closure or callback go into
    // a fresh list and wait for the next Update.
    std::vector<PendingOperation> batch = std::move(s.Pending);
    s.Pending.clear();
    for (auto& op : batch) {
        AssetOperationState& state = *op.State;
        op.Run(state);
        // Set before the callbacks run, so that a handle reads as done inside them and a release
        // made there takes effect at once.
        state.Done = true;
        // Moved out so that the callbacks, which may hold handles to this very operation, do not
        // keep it alive through a cycle.
        auto callbacks = std::move(state.Completed);
        state.Completed.clear();
        for (auto& callback : callbacks) callback();
        if (state.Released) Forget(state);
    }
    // Failed loads hold no keys and are dropped here along with released ones; successful loads
    // stay listed until their release.
    auto& loads = s.SingleLoads;
    loads.erase(std::remove_if(loads.begin(), loads.end(),
                               [](const SingleLoad& l) {
                                   return l.State->Done && (l.State->Released || l.State->HeldKeys.empty());
                               }),
                loads.end());
}

// Drops the assets that nobody outside the catalogue uses and returns how many. Shared pointer
// counts decide this, not References, so a load whose handle was simply dropped does not keep its
// asset.
int ContentCatalog::UnloadUnused() {
    auto& s = S();
    // A finished load whose handle nobody holds any more: only SingleLoads keeps its state.
    auto abandoned = [](const SingleLoad& l) { return l.State.use_count() == 1 && l.State->Done && !l.State->Released; };
    std::vector<std::string> unused;
    for (const auto& [key, loaded] : s.Loaded) {
        // With one abandoned load, the kept copy and that load's result make 2, so a use count of
        // 2 means unused. A caller holding the pointer makes it 3, and the asset stays.
        long held = 1;  // the catalogue's own copy
        for (const auto& load : s.SingleLoads)
            if (load.Asset == loaded.Asset.get() && abandoned(load) && load.State->Result.has_value()) ++held;
        if (loaded.Asset.use_count() <= held) unused.push_back(key);
    }
    for (const std::string& key : unused) {
        auto it = s.Loaded.find(key);
        // Two keys can keep the same pointer, so forgetting the loads for an earlier key may
        // already have removed this one.
        if (it == s.Loaded.end()) continue;
        const void* asset = it->second.Asset.get();
        // Collected first, because Forget erases from SingleLoads and would upset a loop over it.
        // The copies also keep each state alive through that call.
        std::vector<std::shared_ptr<AssetOperationState>> forgotten;
        for (const auto& load : s.SingleLoads)
            if (load.Asset == asset && abandoned(load)) forgotten.push_back(load.State);
        for (const auto& state : forgotten) {
            state->Released = true;
            Forget(*state);
        }
        s.Loaded.erase(key);  // also when a dropped label load still counted a reference
    }
    return static_cast<int>(unused.size());
}

// While Update is running, its current batch is no longer counted, only what was started since.
int ContentCatalog::PendingCount() { return static_cast<int>(S().Pending.size()); }

int ContentCatalog::ReferenceCount(const std::string& key) {
    auto it = S().Loaded.find(key);
    return it == S().Loaded.end() ? 0 : it->second.References;
}

int ContentCatalog::LoadedCount() { return static_cast<int>(S().Loaded.size()); }

// The pointer goes into the entry list and holds only until entries are added, replaced or
// removed.
const ContentCatalog::Entry* ContentCatalog::Find(const std::string& key) {
    const CatalogEntry* entry = FindEntry(key);
    return entry ? &entry->Info : nullptr;
}

void ContentCatalog::Reset() {
    auto& s = S();
    // Assigning over the old state does not run its destructor, so the callbacks of operations
    // that will never finish are cleared here.
    for (auto& op : s.Pending) op.State->Completed.clear();
    // The new state starts with the standard loaders, templates and assets, and with ids from 1
    // again. Handles given out earlier keep their own results.
    s = CatalogState();
}

}  // namespace engine
