#pragma once
// The app's screen classes by id. Each screen registers itself from its own source file, which
// also makes its template (a full-screen root rectangle carrying the screen) a standard template
// of the content catalogue under its id:
//
//     const bool kRegistered = DialogScreenTable::Add<Landing_Ctrl>(0);
//
// A screen with content of its own passes a builder that fills the new root, called once the
// screen's component is on it:
//
//     const bool kRegistered = DialogScreenTable::Add<GenericMessage_Ctrl>(80, {}, &BuildMessage);
//
// The runner's screen commands act on screens through this table. The table is code, not run
// state: it is filled before main() and never changes afterwards.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"
#include "places/dialogs/DialogManager.h"

class DialogScreenTable {
public:
    struct Entry {
        std::string Id;
        std::function<void(DialogManager&, const std::string& canvas)> Show;
        std::function<void(DialogManager&)> Hide;
        std::function<void(DialogManager&)> Remove;
    };

    // Registers T and its template: the root rectangle fills its canvas, T carries the sorting
    // order and the module templates, and `content` (when given) builds the rest. False for an id
    // already in the table.
    template <class T>
    static bool Add(int32_t sortingOrder, std::vector<DialogController::ModuleTemplate> modules = {},
                    std::function<void(T& screen)> content = {}) {
        const std::string id = DialogManager::ScreenId<T>();
        engine::ContentCatalog::AddStandardTemplate(
            id, [id, sortingOrder, modules, content](engine::Transform* parent) -> engine::GameObject* {
                engine::RectTransform* root = engine::RectTransform::Create(id, parent);
                if (root == nullptr) return nullptr;
                root->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
                root->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
                root->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
                T* screen = root->gameObject()->AddComponent<T>();
                screen->SortingOrder = sortingOrder;
                screen->Modules = modules;
                if (content) content(*screen);
                return root->gameObject();
            });
        Entry entry;
        entry.Id = id;
        entry.Show = [](DialogManager& dialogs, const std::string& canvas) { dialogs.Show<T>(canvas); };
        entry.Hide = [](DialogManager& dialogs) { dialogs.Hide<T>(); };
        entry.Remove = [](DialogManager& dialogs) { dialogs.Remove<T>(); };
        return AddEntry(std::move(entry));
    }

    // The entry of an id, or nullptr.
    static const Entry* Find(const std::string& id);
    // Every id, sorted.
    static std::vector<std::string> Ids();

private:
    static bool AddEntry(Entry entry);
};
