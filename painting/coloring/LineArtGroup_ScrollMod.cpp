/*
 * Binds a book row to its panel and, on a tap, asks the picker found through the dialog manager to
 * scroll to that book.
 */
#include "painting/coloring/LineArtGroup_ScrollMod.h"

#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "painting/coloring/LineArt_Ctrl.h"
#include "places/dialogs/DialogManager.h"

void LineArtGroup_ScrollMod::Initialize() {
    DialogManager* dialogs = Manager::DialogManager();
    _myController = dialogs != nullptr ? dialogs->GetDialog<LineArt_Ctrl>() : nullptr;
}

void LineArtGroup_ScrollMod::SetData(const Item& item) {
    // The cast gives null for a null item or another type; _group is then empty, while BaseData,
    // _id and the object's name keep their former values.
    _group = std::dynamic_pointer_cast<InventoryGroupData>(item);
    if (!_group) {
        if (BookName) BookName->SetText("Group Data Missing!");
        return;
    }
    BaseData = item;
    _id = _group->Id;
    gameObject()->SetName(_id);
    if (BookName) BookName->SetText(_group->Asset);
}

bool LineArtGroup_ScrollMod::Select(std::string&) {
    if (_group) {
        engine::Log::Info("Book: " + _group->Asset + " Selected");
        if (LineArt_Ctrl* screen = _myController.Get()) screen->SelectGroup(*_group);
    }
    DefaultSelectAnim();
    return true;
}
