/*
 * Loads the label's text assets, picks each one's binding by asset name, parses the text and keeps
 * the table under its record class. The load callback and Initialize meet in _parseComplete: the
 * callback sets it at its end, and the coroutine waits for it frame by frame. One bad asset marks
 * the manager failed, but the others are still parsed, so GetData can serve those.
 */
#include "content/tables/DataManager.h"

#include <exception>

engine::Routine DataManager::Initialize() {
    engine::Log::Info("[DataMgr] Initialize");
    _parseComplete = false;

    AssetManager* assets = Manager::AssetManager();
    if (assets != nullptr) {
        co_await assets->LoadLabel<engine::TextAsset>(
            DataLabel, [this](AsyncResult result, std::vector<std::shared_ptr<engine::TextAsset>> list) {
                OnDataLabelLoaded(result, list);
            });
    } else {
        // Takes the same failure path as a label that does not load, which also sets
        // _parseComplete; otherwise the wait below would not end.
        OnDataLabelLoaded(AsyncResult::Failed, {});
    }

    while (!_parseComplete) co_await engine::NextFrame();
    engine::Log::Info("[DataMgr] finished Initializing.");
}

void DataManager::OnDataLabelLoaded(AsyncResult result, const std::vector<std::shared_ptr<engine::TextAsset>>& assets) {
    if (result == AsyncResult::Succeeded) {
        for (const auto& asset : assets) {
            if (!asset) {
                // An empty asset has no name to choose its table by.
                HandleFail("Failed to load DataFile: (unnamed asset)");
                continue;
            }
            // An asset whose name has no binding is passed over silently.
            if (const DataTableBinding* binding = DataTableBinding::Find(asset->Name()))
                ParseData(*binding, asset->Name(), asset, {});
        }
    } else {
        engine::Log::Error(std::string("[DataMgr] Error loading Data File ") + DataLabel);
        HandleFail(std::string("Failed to load DataFile: ") + DataLabel);
    }
    // Set after a failed load too, or the loop in Initialize would run forever.
    _parseComplete = true;
}

std::unique_ptr<DataFile> DataManager::Parse(const DataTableBinding& binding, const std::string& assetName,
                                             const std::string& text) {
    try {
        return binding.Parse(text);
    } catch (const std::exception& e) {
        engine::Log::Error("[DataMgr] Error Serializing Data File: " + assetName + " - " + e.what());
        return nullptr;
    }
}

void DataManager::ParseData(const DataTableBinding& binding, const std::string& assetName,
                            const std::shared_ptr<engine::TextAsset>& asset,
                            std::function<void(const DataFile*)> completion) {
    if (!asset) {
        HandleFail("Failed to load DataFile: " + assetName);
        return;
    }
    std::unique_ptr<DataFile> table = Parse(binding, assetName, asset->Text());
    const DataFile* stored = nullptr;
    if (!table) {
        HandleFail("Error Serializing Data File: " + assetName);
    } else {
        // Taken before the move, which empties table; the object itself stays put, so the pointer
        // holds until a table of the same class replaces it.
        stored = table.get();
        _data[binding.Type] = std::move(table);
    }
    if (completion) completion(stored);
}

const DataFile* DataManager::GetData(std::type_index recordClass) const {
    auto it = _data.find(recordClass);
    if (it == _data.end()) {
        engine::Log::Error("[DataMgr] Error - Data File: " + DataTableBinding::ClassNameOf(recordClass) +
                           " was not found.");
        return nullptr;
    }
    // The map keeps ownership, so the caller must not delete the table.
    return it->second.get();
}

std::string DataManager::ToString() const {
    std::string text = "Data Files:";
    for (const auto& [type, table] : _data) text += "\n" + DataTableBinding::ClassNameOf(type);
    return text;
}
