// State printers of the scroll lists and their panels.

#include <cstdio>
#include <string>

#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/lists/InfiniteScrollModule.h"

namespace {

// Two decimals, so -3.456 gives "-3.46". snprintf cuts off a number too long for the buffer and
// still ends the string.
std::string Fixed2(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value));
    return buffer;
}

// A null panel and a panel with an empty id both print as "none", so the field is not left blank.
std::string IdOr(const InfiniteScrollModule* panel) {
    return panel != nullptr && !panel->Id().empty() ? panel->Id() : std::string("none");
}

// Adds one row per InfiniteScroll on the object.
void PrintScrolls(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (InfiniteScroll* list : object.GetComponents<InfiniteScroll>()) {
        const std::string selected =
            list->SelectedItem() && !list->SelectedItem()->Id.empty() ? list->SelectedItem()->Id : "none";
        const float x = list->Container ? list->Container->anchoredPosition().x : 0.0f;
        // CenterItemId is asked for only once the list is initialized and has items; otherwise the
        // center field reads "none".
        out.emplace_back()
            .Word("container", Fixed2(x))
            .Whole("top", list->TopPointer())
            .Whole("bot", list->BotPointer())
            .Word("center", list->Initialized() && list->ItemsLength() > 0 ? list->CenterItemId() : "none")
            .Word("selected", selected)
            .Word("focused", IdOr(list->FocusedModule()))
            .Flag("busy", list->Busy())
            .Flag("active", list->ScrollActive())
            .Number("scale", list->ScaleFactor());
    }
}

// Adds one row per panel on the object. The list is looked up among the parents, and a panel
// outside a list prints list "none" and slot -1.
void PrintPanels(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (InfiniteScrollModule* panel : object.GetComponents<InfiniteScrollModule>()) {
        InfiniteScroll* list = panel->GetComponentInParent<InfiniteScroll>(true);
        // The group of a grouped list's panel, and whether it opens it.
        std::string group = "none";
        bool first = false;
        // The cast gives null both for a plain list and for no list, so the group then stays
        // "none".
        if (auto* grouped = dynamic_cast<InfiniteGroupScroll*>(list)) {
            // Both start at -1: if the lookup leaves them so, the group stays "none" and first
            // stays false, since only index 0 opens a group.
            int g = -1, k = -1;
            grouped->GetGroupAndIndexOfDataItem(panel->Id(), g, k);
            if (g >= 0) group = grouped->Groups()[g].Id;
            first = k == 0;
        }
        engine::Canvas* canvas = panel->GetComponentInParent<engine::Canvas>(true);
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(
            canvas ? canvas->eventCamera() : nullptr, panel->transform()->position());
        out.emplace_back()
            .Word("list", list ? list->gameObject()->name() : std::string("none"))
            .Word("id", panel->Id().empty() ? std::string("none") : panel->Id())
            .Whole("slot", list ? list->SlotOf(panel) : -1)
            .Flag("selected", panel->IsSelected())
            .Word("group", group)
            .Flag("first", first)
            .Numbers("screen", {screen.x, screen.y});
    }
}

// These constants exist for their initializers, which register the printers during static
// initialization, before main. If this object file sits in a static library and nothing refers to
// it, the linker may drop it and the registrations with it.
const bool kScrollState = engine::StateTable::Add({"InfiniteScroll", PrintScrolls});
const bool kPanelState = engine::StateTable::Add({"InfiniteScrollModule", PrintPanels});

}  // namespace
