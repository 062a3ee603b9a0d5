#pragma once
// The static game data: the JSON tables of the content label "Data", loaded and parsed at
// start, each stored and served by its record class. One more table ("SkBToolsData") is
// loaded on demand and handed to the caller only. The tables are read-only.
//
// Failures are not thrown: a label that does not load, an empty asset or a table text that
// does not parse marks the manager Failed (HandleFail) with the reason "Failed to load
// DataFile: <name>" or "Error Serializing Data File: <name>"; asking for a table that is
// not stored logs "[DataMgr] Error - Data File: <class> was not found." and gives null.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "content/assets/AssetManager.h"
#include "content/tables/DataFile.h"
#include "content/tables/DataTableBinding.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerBase.h"
#include "core/util/AsyncResult.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

class DataManager : public ManagerBase {
public:
    static constexpr const char* DataLabel = "Data";

    // Loads the label "Data" and parses every table of the start-up table.
    engine::Routine Initialize() override;

    // The stored table of that record class, or null (with the not-found error).
    const DataFile* GetData(std::type_index recordClass) const;
    template <typename T>
    const T* GetData() const {
        return static_cast<const T*>(GetData(std::type_index(typeid(T))));
    }

    // Loads and parses one table asset on demand; the completion (may be empty) is called
    // exactly once, with the table or with null. The table is not stored.
    template <typename T>
    engine::Routine LoadDataAsync(std::string assetName, std::function<void(std::shared_ptr<T>)> completion);

    // Parses one table text as T and stores it under T, replacing an earlier one. The
    // completion (may be empty) gets the stored table, or null when the text did not parse;
    // it is not called for an empty asset.
    template <typename T>
    void ParseData(const std::string& assetName, const std::shared_ptr<engine::TextAsset>& asset,
                   std::function<void(const DataFile*)> completion = {}) {
        ParseData(DataTableBinding::Of<T>(assetName), assetName, asset, std::move(completion));
    }

    // "Data Files:" and one line per stored table class.
    std::string ToString() const;

private:
    void ParseData(const DataTableBinding& binding, const std::string& assetName,
                   const std::shared_ptr<engine::TextAsset>& asset, std::function<void(const DataFile*)> completion);
    void OnDataLabelLoaded(AsyncResult result, const std::vector<std::shared_ptr<engine::TextAsset>>& assets);
    // The table parsed from the text, or null (logged) when it does not parse.
    static std::unique_ptr<DataFile> Parse(const DataTableBinding& binding, const std::string& assetName,
                                           const std::string& text);

    std::map<std::type_index, std::unique_ptr<DataFile>> _data;
    bool _parseComplete = false;
};

template <typename T>
engine::Routine DataManager::LoadDataAsync(std::string assetName, std::function<void(std::shared_ptr<T>)> completion) {
    struct Load {
        bool Done = false;
        std::shared_ptr<engine::TextAsset> Asset;
    };
    auto load = std::make_shared<Load>();
    AssetManager* assets = Manager::AssetManager();
    if (assets != nullptr) {
        assets->LoadAsset<engine::TextAsset>(assetName, [load, assetName](AsyncResult result,
                                                                          std::shared_ptr<engine::TextAsset> asset) {
            if (result != AsyncResult::Succeeded) engine::Log::Error("[DataMgr] Error loading Data File " + assetName);
            load->Asset = std::move(asset);
            load->Done = true;
        });
        while (!load->Done) co_await engine::NextFrame();
    } else {
        engine::Log::Error("[DataMgr] Error loading Data File " + assetName);
    }

    if (!load->Asset) {
        HandleFail("Failed to load DataFile: " + assetName);
        if (completion) completion(nullptr);
        co_return;
    }
    std::unique_ptr<DataFile> table = Parse(DataTableBinding::Of<T>(assetName), assetName, load->Asset->Text());
    assets->Unload(load->Asset);
    if (!table) {
        HandleFail("Error Serializing Data File: " + assetName);
        if (completion) completion(nullptr);
        co_return;
    }
    if (completion) completion(std::shared_ptr<T>(static_cast<T*>(table.release())));
}
