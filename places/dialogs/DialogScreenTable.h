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

#include "places/dialogs/DialogController.h"
#include "places/dialogs/ScreenId.h"

class DialogManager;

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
        Screen screen;
        screen.Id = ScreenId<T>();
        screen.SortingOrder = sortingOrder;
        screen.Modules = std::move(modules);
        screen.AddTo = [](engine::GameObject* root) -> DialogController* { return root->AddComponent<T>(); };
        if (content) screen.Content = [content](DialogController& made) { content(static_cast<T&>(made)); };
        screen.IsScreen = [](DialogController* dialog) { return dynamic_cast<T*>(dialog) != nullptr; };
        return AddScreen(std::move(screen));
    }

    // The entry of an id, or nullptr.
    static const Entry* Find(const std::string& id);
    // Every id, sorted.
    static std::vector<std::string> Ids();

private:
    // What Add knows of T.
    struct Screen {
        std::string Id;
        int32_t SortingOrder = 0;
        std::vector<DialogController::ModuleTemplate> Modules;
        DialogController* (*AddTo)(engine::GameObject* root) = nullptr;
        std::function<void(DialogController& screen)> Content;
        bool (*IsScreen)(DialogController* dialog) = nullptr;
    };

    // Makes the template and the entry.
    static bool AddScreen(Screen screen);
    static bool AddEntry(Entry entry);
};
