/*
 * Turns a screen's registration into two things under one id: a catalogue template that builds the
 * screen's object, and a table entry that shows, hides or removes it. Both work from one shared,
 * constant record, and the entry goes through the dialog manager's own routines.
 */
#include "places/dialogs/DialogScreenTable.h"

#include <map>
#include <memory>

#include "engine/assets/ContentCatalog.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogManager.h"

namespace {

std::map<std::string, DialogScreenTable::Entry>& Table() {
    // Created on first use, so registrations run by other files' initialisers before main() find
    // it whatever their order. It is never freed.
    static auto* table = new std::map<std::string, DialogScreenTable::Entry>();
    return *table;
}

}  // namespace

bool DialogScreenTable::AddScreen(Screen screen) {
    const std::string id = screen.Id;
    auto made = std::make_shared<const Screen>(std::move(screen));
    engine::ContentCatalog::AddStandardTemplate(id, [made](engine::Transform* parent) -> engine::GameObject* {
        engine::RectTransform* root = engine::RectTransform::Create(made->Id, parent);
        if (root == nullptr) return nullptr;
        // Anchors at opposite corners with no size delta make the root exactly as large as its
        // parent.
        root->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        root->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        root->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        DialogController* dialog = made->AddTo(root->gameObject());
        // Order and modules are set before the builder runs, so Content can rely on them.
        dialog->SortingOrder = made->SortingOrder;
        dialog->Modules = made->Modules;
        if (made->Content) made->Content(*dialog);
        return root->gameObject();
    });
    Entry entry;
    entry.Id = id;
    entry.Show = [made](DialogManager& dialogs, const std::string& canvas) {
        DialogManager::ShowRequest request;
        request.Id = made->Id;
        request.Canvas = canvas;
        request.IsScreen = made->IsScreen;
        dialogs.StartRoutine(dialogs.ShowRoutine(std::move(request)));
    };
    entry.Hide = [id](DialogManager& dialogs) { dialogs.HideInternal(id, false, nullptr); };
    entry.Remove = [id](DialogManager& dialogs) { dialogs.HideInternal(id, true, nullptr); };
    return AddEntry(std::move(entry));
}

bool DialogScreenTable::AddEntry(Entry entry) {
    // Copied first, because the entry is moved in the same call. For a duplicate id emplace keeps
    // the first entry and gives false.
    std::string id = entry.Id;
    return Table().emplace(std::move(id), std::move(entry)).second;
}

const DialogScreenTable::Entry* DialogScreenTable::Find(const std::string& id) {
    auto it = Table().find(id);
    return it != Table().end() ? &it->second : nullptr;
}

std::vector<std::string> DialogScreenTable::Ids() {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : Table()) ids.push_back(id);
    return ids;
}
