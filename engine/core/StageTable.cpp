/*
 * Holds each frame stage's callbacks in a list sorted by order, then name, then id. Run calls
 * those with a negative order when before is true and the others when it is false. Entries are
 * shared and carry a removed flag, so callbacks can add or remove entries while a pass is under
 * way.
 */
#include "engine/core/StageTable.h"

#include <algorithm>
#include <tuple>

#include "engine/core/EngineState.h"

namespace engine {

const char* FrameStageName(FrameStage stage) {
    switch (stage) {
        case FrameStage::Input: return "Input";
        case FrameStage::SceneLoading: return "SceneLoading";
        case FrameStage::Start: return "Start";
        case FrameStage::FixedStep: return "FixedStep";
        case FrameStage::Navigation: return "Navigation";
        case FrameStage::Update: return "Update";
        case FrameStage::Routines: return "Routines";
        case FrameStage::Animation: return "Animation";
        case FrameStage::LateUpdate: return "LateUpdate";
        case FrameStage::Effects: return "Effects";
        case FrameStage::UILayout: return "UILayout";
        case FrameStage::Render: return "Render";
        case FrameStage::Audio: return "Audio";
        case FrameStage::EndOfFrame: return "EndOfFrame";
        case FrameStage::Destroy: return "Destroy";
    }
    return "?";
}

int StageTable::Add(FrameStage stage, std::string name, int order, Callback callback) {
    // Ids start at 1, which leaves 0 to mean that nothing was added.
    if (!callback) return 0;
    auto entry = std::make_shared<Entry>();
    entry->id = ++_nextId;
    entry->name = std::move(name);
    entry->order = order;
    entry->callback = std::move(callback);
    auto& list = _stages[static_cast<int>(stage)];
    auto key = [](const std::shared_ptr<Entry>& e) { return std::tie(e->order, e->name, e->id); };
    // With A and C at order 0, a new B at order 0 goes between them and a Z at order -1 goes in
    // front. Equal order and name fall back to the id, so the earlier one runs first.
    auto at = std::upper_bound(list.begin(), list.end(), entry,
                               [&](const auto& a, const auto& b) { return key(a) < key(b); });
    list.insert(at, std::move(entry));
    return _nextId;
}

bool StageTable::Remove(int id) {
    for (auto& list : _stages)
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;  // a pass holding it skips it
                list.erase(it);
                return true;
            }
    return false;
}

void StageTable::Run(FrameStage stage, bool before) {
    auto& list = _stages[static_cast<int>(stage)];
    if (list.empty()) return;
    // The copy keeps the loop valid when a callback changes the list, and keeps an entry alive
    // while it removes itself. Entries added during the pass wait for the stage's next one.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : list)
        if ((e->order < 0) == before) snapshot.push_back(e);
    for (const auto& e : snapshot) {
        if (e->removed) continue;
        std::string what = std::string(FrameStageName(stage)) + " callback '" + e->name + "'";
        EngineState::Guarded(what.c_str(), [] { return static_cast<const Object*>(nullptr); },
                             [&e] { e->callback(); });
    }
}

std::string StageTable::Describe(FrameStage stage) const {
    std::string out;
    for (const auto& e : _stages[static_cast<int>(stage)]) {
        if (!out.empty()) out += ", ";
        out += e->name;
    }
    return out;
}

void StageTable::Clear() {
    for (auto& list : _stages) {
        // Flagged before the lists are emptied, so a pass in progress skips the entries it has yet
        // to call.
        for (auto& e : list) e->removed = true;
        list.clear();
    }
}

}  // namespace engine
