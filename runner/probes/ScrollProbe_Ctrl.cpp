/*
 * Runs a test screen with three scrolling lists: all the colours on a curve, a few colours, and
 * stickers in groups. Static registration hands the dialog table the panel templates by name and
 * the function that builds the screen. That function stores the lists on the screen, the
 * initialize routine then fills them from the data tables, and the button moves the first list
 * onward.
 */
#include "runner/probes/ScrollProbe_Ctrl.h"

#include <memory>
#include <string>

#include "content/tables/ColorsData.h"
#include "content/tables/DataManager.h"
#include "content/inventory/StickerItem.h"
#include "content/tables/StickersData.h"
#include "painting/lists/ItemPanelTemplates.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"
#include "runner/probes/ScrollProbeSwatch.h"

namespace {

constexpr const char* kSwatch = "Probe_Swatch";
// A swatch is 90 wide, which leaves a gap of 10 between neighbours.
constexpr float kPitch = 100.0f;
constexpr int kJump = 20;

engine::GameObject* BuildSwatch(engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(kSwatch, parent);
    rect->SetSizeDelta(engine::Vector2(90.0f, 90.0f));
    auto* swatch = rect->gameObject()->AddComponent<ScrollProbeSwatch>();
    // The frame is made before the fill and is 20 larger, so a rim of 10 shows on each side of the
    // colour.
    engine::RectTransform* frame = engine::RectTransform::Create("Highlight", rect);
    frame->SetSizeDelta(engine::Vector2(100.0f, 100.0f));
    auto* frameImage = frame->gameObject()->AddComponent<engine::Image>();
    frameImage->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    frameImage->SetRaycastTarget(false);
    engine::RectTransform* fill = engine::RectTransform::Create("Fill", rect);
    fill->SetSizeDelta(engine::Vector2(80.0f, 80.0f));
    auto* image = fill->gameObject()->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    swatch->Fill = image;
    swatch->Highlight = frame->gameObject();
    return rect->gameObject();
}

// A list across its parent at height y, taking the presses on a faint band.
template <class List = InfiniteScroll>
List* BuildList(const std::string& name, engine::Transform* parent, float y, int width) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 0.5f));
    // The anchors span the parent's full width, so a width delta of 0 means exactly as wide as the
    // parent; 180 is the height.
    rect->SetSizeDelta(engine::Vector2(0.0f, 180.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, y));
    auto* band = rect->gameObject()->AddComponent<engine::Image>();
    band->SetColor(engine::Color(0.2f, 0.2f, 0.3f, 0.35f));
    engine::RectTransform* container = engine::RectTransform::Create("Container", rect);
    container->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    rect->gameObject()->AddComponent<engine::EventTrigger>();
    auto* list = rect->gameObject()->AddComponent<List>();
    list->Container = container;
    list->Width = width;
    list->HorzSpacing = kPitch;
    list->VerticalSpacing = kPitch;
    return list;
}

void BuildProbe(ScrollProbe_Ctrl& screen) {
    InfiniteScroll* list = BuildList("ProbeList", screen.transform(), 0.0f, 11);
    list->UseCurve = true;
    list->CurveHeight = 40.0f;
    list->CurveWidth = 600.0f;
    list->DragableItems = true;
    list->DragOutDirection = DirectionType::Up;
    list->CenterWhenSelected = true;
    screen.List = list;
    screen.FewList = BuildList("ProbeFewList", screen.transform(), -300.0f, 5);
    InfiniteGroupScroll* grouped = BuildList<InfiniteGroupScroll>("ProbeGroupList", screen.transform(), 250.0f, 11);
    // Replaces the pitch of 100 that BuildList has just set.
    grouped->HorzSpacing = 120.0f;
    grouped->DividerSize = 40.0f;
    screen.GroupList = grouped;

    StandardButton* jump = StandardButtonTemplate::Build("ProbeJump", screen.transform(), StandardColor::Blue,
                                                         ButtonIcon::Custom, engine::Vector2(160.0f, 160.0f));
    engine::RectTransform::Of(jump->transform())->SetAnchoredPosition(engine::Vector2(0.0f, 420.0f));
    // The listener holds a Ref and tests it before the call, instead of keeping a bare pointer to
    // the screen.
    engine::Ref<ScrollProbe_Ctrl> self(&screen);
    jump->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->JumpOn();
    });
}

// The initializer of this constant does the registering during static initialization. The template
// names given here must match those passed to SetItems and SetGroupedItems, since the lists ask
// for their panels by name.
const bool kRegistered =
    DialogScreenTable::Add<ScrollProbe_Ctrl>(70, {{kSwatch, &BuildSwatch}, {"Sticker_Swatch", &ItemPanelTemplates::BuildSticker}},
                                             &BuildProbe);

}  // namespace

engine::Routine ScrollProbe_Ctrl::Initialize() {
    DataManager* data = Manager::DataManager();
    const ColorsData* colors = data ? data->GetData<ColorsData>() : nullptr;
    // Covers a missing manager, a missing table and an empty one. Code further down relies on
    // this: it takes the first item of each colour list and uses the data manager again without
    // another test.
    if (colors == nullptr || colors->Colors.empty()) {
        engine::Log::Error("[ScrollProbe] There are no colours to show.");
        co_return;
    }
    InfiniteScroll::Items items;
    // Each row is copied into an item of its own, so the lists don't point into the table.
    for (const SwatchData& swatch : colors->Colors) items.push_back(std::make_shared<SwatchData>(swatch));
    if (List) List->SetItems(items, this, InvType::Color, kSwatch, items.front());
    // Takes at most five: 12 colours give 5, and 3 give 3. The items are shared with the first
    // list, not copied again.
    InfiniteScroll::Items few(items.begin(), items.begin() + std::min<size_t>(5, items.size()));
    if (FewList) FewList->SetItems(few, this, InvType::Color, kSwatch, few.front());
    const StickersData* stickers = data->GetData<StickersData>();
    // Stickers are optional. Without any, the group list stays unfilled and the colour lists still
    // work; the test for empty also keeps the first-row access below valid.
    if (GroupList && stickers != nullptr && !stickers->Stickers.empty()) {
        InfiniteScroll::Items rows;
        for (const StickerData& row : stickers->Stickers) rows.push_back(std::make_shared<StickerItem>(row));
        std::vector<InventoryGroupData> groups = stickers->Groups;
        GroupList->SetGroupedItems(rows, groups, this, InvType::Sticker, "Sticker_Swatch", rows.front());
    }
    co_return;
}

void ScrollProbe_Ctrl::JumpOn() {
    // An empty list has nothing to jump to, and its size of 0 would be the divisor below.
    if (!List || List->ItemsLength() == 0) return;
    const auto& items = List->ItemList();
    // Wraps past the end: from 15 in a list of 30, 35 becomes 5. In a list of exactly 20 the
    // target is the centred item itself.
    const int target = (List->CenterPointer() + kJump) % static_cast<int>(items.size());
    List->JumpToItem(items[target], false, {});
}
