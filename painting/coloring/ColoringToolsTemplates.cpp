/*
 * Builds the object trees of the painting HUD, the tool box and its drawers, and fills the public
 * fields through which their controllers reach the parts. Small helpers make anchored rectangles,
 * pictures, click handlers, list bands and drawer roots, and the builders put these together. The
 * tool models are registered during static initialisation, while the other builders run when
 * called with a controller or a parent. Button handlers hold a Ref to their controller and test
 * it, so a click after the controller has gone does nothing. ToolBoxModules pairs each drawer
 * builder with the name by which the tool box asks for it.
 */
#include "painting/coloring/ColoringToolsTemplates.h"

#include <string>

#include "content/tables/ToolsData.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringToolsBehavior.h"
#include "painting/coloring/ColoringToolsPad.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/coloring/ColorsDrawer.h"
#include "painting/coloring/EffectsDrawer.h"
#include "painting/coloring/PatternsDrawer.h"
#include "painting/coloring/SelectedDrawer.h"
#include "painting/coloring/StampsDrawer.h"
#include "painting/coloring/StickersDrawer.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/lists/ItemPanelTemplates.h"
#include "painting/lists/Tool_Module.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

using engine::Vector2;

// The size is a size delta, so its meaning depends on the anchors. Where the two anchors meet it
// is the real size; where they are apart it is added to the stretch between them, so a width of 0
// with anchors 0 and 1 is exactly the parent's width.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 size, Vector2 at = Vector2()) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Both anchors sit at the parent's middle, so the size is absolute and the position is an offset
// from the parent's centre.
engine::RectTransform* Centred(const char* name, engine::Transform* parent, Vector2 size, Vector2 at = Vector2()) {
    return Rect(name, parent, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), size, at);
}

// Pictures ignore touches unless asked, so decoration laid over a button or list does not swallow
// its taps.
engine::Image* Picture(engine::RectTransform* rect, const engine::Color& color, bool raycast = false) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// The listener keeps its own copy of the handler, so whatever the handler captures lives as long
// as the trigger does. Handlers should therefore capture a Ref and not a bare pointer to a
// controller.
void OnClick(engine::GameObject* go, std::function<void()> handler) {
    auto* trigger = go->AddComponent<engine::EventTrigger>();
    engine::EventTrigger::Entry entry;
    entry.eventID = engine::EventTriggerType::PointerClick;
    entry.callback.AddListener([handler](engine::BaseEventData&) { handler(); });
    trigger->triggers().push_back(std::move(entry));
}

// A list band across its parent at height y: a faint band that takes the touches, the strip, the list.
template <class List>
List* MakeList(const char* name, engine::Transform* parent, float y, float height, int width) {
    engine::RectTransform* rect = Rect(name, parent, Vector2(0.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(0.0f, height),
                                       Vector2(0.0f, y));
    // This picture is the touch target for the whole band, so a touch between two items still
    // lands on the list's object.
    Picture(rect, engine::Color(1.0f, 1.0f, 1.0f, 0.15f), true);
    engine::RectTransform* strip = engine::RectTransform::Create("Container", rect);
    strip->SetSizeDelta(Vector2(0.0f, 0.0f));
    rect->gameObject()->AddComponent<engine::EventTrigger>();
    List* list = rect->gameObject()->AddComponent<List>();
    list->Container = strip;
    // Width counts slots in the ring, not units of length; the height of the band is in units.
    list->Width = width;
    list->VerticalSpacing = height;
    list->CenterWhenSelected = true;
    return list;
}

// A drawer's root and its sliding frame.
template <class Drawer>
Drawer* MakeDrawer(const char* name, engine::Transform* parent, ColorDrawer kind, float height) {
    // The root spans its parent's width and stays put as the drawer's anchor; lists are built
    // under the frame, so they travel with it when it slides.
    engine::RectTransform* root = Rect(name, parent, Vector2(0.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(0.0f, height));
    Drawer* drawer = root->gameObject()->AddComponent<Drawer>();
    drawer->Type = kind;
    drawer->Anchor = root;
    engine::RectTransform* frame = Rect("Frame", root, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2());
    Picture(frame, engine::Color(0.95f, 0.9f, 0.8f, 0.9f));
    drawer->Frame = frame;
    return drawer;
}

StandardButton* Button(const char* name, engine::Transform* parent, StandardColor color, ButtonIcon icon, Vector2 at,
                       float size = 180.0f) {
    StandardButton* button = StandardButtonTemplate::Build(name, parent, color, icon, Vector2(size, size));
    // A button without a RectTransform keeps the position the template gave it.
    if (auto* rect = engine::RectTransform::Of(button->transform())) rect->SetAnchoredPosition(at);
    return button;
}

// The tool models: a tool panel of each tool row's Asset, plain and under the studio's "SkB" names.
bool RegisterToolModels() {
    // Registers 24 templates, 12 models under two prefixes each: the Crayon row, for instance,
    // gives "Crayon" and "SkBCrayon", both building a panel of type Crayon. A new tool asset needs
    // a row here.
    struct Model {
        const char* Asset;
        ToolType Type;
    };
    const Model models[] = {
        {"Crayon", ToolType::Crayon},   {"Pencil", ToolType::Pencil},   {"Marker", ToolType::Marker},
        {"Brush", ToolType::Brush},     {"Bucket", ToolType::Bucket},   {"Sticker", ToolType::Sticker},
        {"Stamp", ToolType::Stamp},     {"Pattern", ToolType::Pattern}, {"Wand", ToolType::Wand},
        {"Eraser", ToolType::Eraser},   {"Pen", ToolType::Pen},         {"GlitterDot", ToolType::GlitterDot},
    };
    bool ok = true;
    for (const Model& model : models)
        for (const std::string prefix : {"", "SkB"}) {
            const std::string asset = prefix + model.Asset;
            // The type and name are copied into the lambda because the template is built later,
            // when the local table and the loop variables no longer exist.
            const ToolType type = model.Type;
            // The call stands to the left of the &&, so the remaining models are still registered
            // after one has failed; the result is then false.
            ok = engine::Resources::RegisterTemplate(SelectedDrawer::kToolPrefabs + asset,
                                                     [asset, type](engine::Transform* parent) {
                                                         engine::GameObject* made = ItemPanelTemplates::BuildTool(parent);
                                                         made->SetName(asset);
                                                         made->GetComponent<Tool_Module>()->Type = type;
                                                         return made;
                                                     }) &&
                 ok;
        }
    return ok;
}

// Forces the registration to run during static initialisation.
const bool kToolModels = RegisterToolModels();

}  // namespace

void ColoringToolsTemplates::BuildHud(ColoringHud_Ctrl& hud) {
    // The click handlers outlive this call, so they capture this Ref and test it before using the
    // HUD.
    engine::Ref<ColoringHud_Ctrl> self(&hud);
    // Stretched along the bottom edge: 240 high and centred 130 up, it covers 10 to 250 units
    // above the edge when its pivot is centred.
    engine::RectTransform* strip = Rect("ToolBoxContainer", hud.transform(), Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f),
                                        Vector2(0.0f, 240.0f), Vector2(0.0f, 130.0f));
    hud.ToolBoxContainer = strip;
    StandardButton* box = Button("ToolBoxButton", strip, StandardColor::Gold, ButtonIcon::Menu, Vector2(-820.0f, 0.0f), 200.0f);
    box->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->OpenToolBox(nullptr);
    });
    // The strip's parts are spaced by hand around its centre. The box button covers -920 to -720,
    // this container -680 to -480, refresh -430 to -250, undo 430 to 610 and redo 630 to 810, so a
    // wider part may need its neighbours moved.
    engine::RectTransform* container = Centred("ToolContainer", strip, Vector2(200.0f, 200.0f), Vector2(-580.0f, 0.0f));
    hud.ToolContainer = container;
    StandardButton* undo = Button("UndoBtn", strip, StandardColor::Blue, ButtonIcon::Undo, Vector2(520.0f, 0.0f));
    undo->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleUndo();
    });
    // The HUD receives the undo and redo buttons as whole objects, unlike refresh, which is wired
    // up but not handed over.
    hud.UndoBtn = undo->gameObject();
    StandardButton* redo = Button("RedoBtn", strip, StandardColor::Aqua, ButtonIcon::Custom, Vector2(720.0f, 0.0f));
    redo->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleRedo();
    });
    hud.RedoBtn = redo->gameObject();
    StandardButton* refresh = Button("RefreshBtn", strip, StandardColor::Green, ButtonIcon::Custom, Vector2(-340.0f, 0.0f));
    refresh->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleRefresh();
    });
    hud._showUndo = true;
}

// Children are created from back to front: shade, background button, box, close button. Later
// siblings are drawn over earlier ones and get touches first, so moving the background button
// after the box would make it take the box's taps.
void ColoringToolsTemplates::BuildToolBox(ColoringTools_Ctrl& box) {
    engine::Ref<ColoringTools_Ctrl> self(&box);
    engine::Transform* root = box.transform();
    box.Rect = engine::RectTransform::Of(root);
    box.gameObject()->AddComponent<ColoringToolsBehavior>();
    // Behind the box: the darkening and the background button.
    engine::RectTransform* shade = Rect("BackgroundImg", root, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2());
    // Starts fully clear and takes no touches; the controller's lid updates fade it in and out.
    box.BackgroundImg = Picture(shade, engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    engine::RectTransform* background = Rect("BackgroundButton", root, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2());
    // Invisible, but a raycast target: it is there to catch taps beside the box, which then close
    // it just as the close button does.
    Picture(background, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    OnClick(background->gameObject(), [self] {
        if (self) self->SelectCloseBox();
    });
    box.BackgroundButton = background->gameObject();
    // The box, resting on the bottom edge.
    engine::RectTransform* body = Rect("Box", root, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(1900.0f, 900.0f));
    // With the pivot on the bottom edge, the anchored y is the height of the box's lower edge
    // above the bottom of the root. The controller's -100 or -50 thus sinks the box by that much.
    body->SetPivot(Vector2(0.5f, 0.0f));
    // The pad's offset is left at 0, so the box's yaw is held at 0.
    body->gameObject()->AddComponent<ColoringToolsPad>();
    box.Box = body;
    box.BoxBack = Picture(Centred("BoxBack", body, Vector2(1900.0f, 900.0f)), engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    engine::RectTransform* lidBack = Centred("LidBack", body, Vector2(1900.0f, 160.0f), Vector2(0.0f, 520.0f));
    box.LidBack = lidBack;
    box.LidInnerBack = Picture(Centred("LidInnerBack", lidBack, Vector2(1860.0f, 140.0f)), engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    box.LidInnerTop = Picture(Centred("LidInnerTop", lidBack, Vector2(1860.0f, 60.0f), Vector2(0.0f, 50.0f)),
                              engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Each side is 40 wide and centred 930 out, so the left one covers -950 to -910, flush with
    // the edge of the 1900 wide lid.
    box.LidLeft = Picture(Centred("LidLeft", lidBack, Vector2(40.0f, 160.0f), Vector2(-930.0f, 0.0f)), engine::Color::Black());
    box.LidRight = Picture(Centred("LidRight", lidBack, Vector2(40.0f, 160.0f), Vector2(930.0f, 0.0f)), engine::Color::Black());
    engine::RectTransform* lidFront = Centred("LidFront", body, Vector2(1900.0f, 120.0f), Vector2(0.0f, 440.0f));
    box.LidFront = lidFront;
    engine::RectTransform* top = Centred("LidTop", lidFront, Vector2(1900.0f, 120.0f));
    Picture(top, engine::Color(0.85f, 0.3f, 0.3f, 1.0f));
    box.LidTop = top->gameObject();
    engine::RectTransform* lip = Centred("LidLip", lidFront, Vector2(1900.0f, 40.0f), Vector2(0.0f, -40.0f));
    Picture(lip, engine::Color(0.7f, 0.2f, 0.2f, 1.0f));
    // The lip starts off and the top on, matching a closed lid; the controller swaps the two as
    // the lid turns.
    lip->gameObject()->SetActive(false);
    box.LidLip = lip->gameObject();
    // The drawers above the tools, the front with the tool list.
    engine::RectTransform* drawers = Rect("SwatchDrawers", body, Vector2(0.0f, 0.5f), Vector2(1.0f, 0.5f),
                                          Vector2(0.0f, 300.0f), Vector2(0.0f, 150.0f));
    box.SwatchDrawers = drawers;
    // The front fills the lowest 360 units of the 900 high box, while the drawers above occupy 450
    // to 750, which leaves a gap between them until the controller adjusts their positions for
    // long screens.
    engine::RectTransform* front = Rect("BoxFront", body, Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, 360.0f),
                                        Vector2(0.0f, 180.0f));
    box.BoxFront = front;
    // The tools stand 340 apart on the list; scaled, a ring of 11 fits across the box.
    box.ToolsScroll = MakeList<InfiniteScroll>("ToolsScroll", front, 0.0f, 300.0f, 5);
    // Scaling brings the spacing to 340 * 0.55 = 187, so the centres of 11 tools span 10 * 187 =
    // 1870 of the box's 1900 units.
    box.ToolsScroll->transform()->SetLocalScale(engine::Vector3(0.55f, 0.55f, 1.0f));
    if (auto* band = engine::RectTransform::Of(box.ToolsScroll->transform())) {
        // MakeList stretches its band across the parent; the anchors are brought together so that
        // the size below is the real width and not an addition to the parent's.
        band->SetAnchorMin(Vector2(0.5f, 0.5f));
        band->SetAnchorMax(Vector2(0.5f, 0.5f));
        // Dividing by the scale cancels it: about 3455 units scaled by 0.55 are 1900 again, the
        // width of the box. Both numbers must change together with the scale above.
        band->SetSizeDelta(Vector2(1900.0f / 0.55f, 300.0f));
    }
    // The close button, top right.
    engine::RectTransform* close = Rect("CloseAnchor", root, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(200.0f, 200.0f),
                                        Vector2(-140.0f, -140.0f));
    StandardButton* closeButton = Button("CloseButton", close, StandardColor::Red, ButtonIcon::Close, Vector2());
    closeButton->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->SelectCloseBox();
    });
    box.CloseButton = engine::RectTransform::Of(closeButton->transform());
}

engine::GameObject* ColoringToolsTemplates::BuildColorsDrawer(engine::Transform* parent) {
    auto* drawer = MakeDrawer<ColorsDrawer>("ColorsDrawer", parent, ColorDrawer::Colors, 300.0f);
    drawer->Scroll = MakeList<InfiniteScroll>("Scroll", drawer->Frame->transform(), 0.0f, 160.0f, 17);
    return drawer->gameObject();
}

engine::GameObject* ColoringToolsTemplates::BuildStampsDrawer(engine::Transform* parent) {
    auto* drawer = MakeDrawer<StampsDrawer>("StampsDrawer", parent, ColorDrawer::Stamps, 300.0f);
    // The stamps band covers -30 to 130 around the frame's middle and the colours band below it
    // -160 to -60, so the two do not compete for touches.
    auto* stamps = MakeList<InfiniteGroupScroll>("StampsScroll", drawer->Frame->transform(), 50.0f, 160.0f, 15);
    stamps->DividerSize = 30.0f;
    drawer->StampsScroll = stamps;
    drawer->ColorsScroll = MakeList<InfiniteScroll>("ColorsScroll", drawer->Frame->transform(), -110.0f, 100.0f, 13);
    return drawer->gameObject();
}

engine::GameObject* ColoringToolsTemplates::BuildStickersDrawer(engine::Transform* parent) {
    auto* drawer = MakeDrawer<StickersDrawer>("StickersDrawer", parent, ColorDrawer::Stickers, 300.0f);
    auto* list = MakeList<InfiniteGroupScroll>("GroupScroll", drawer->Frame->transform(), 0.0f, 180.0f, 13);
    list->DividerSize = 30.0f;
    // Items of this list can also be pulled out, upwards; the tool box answers the sticker drag
    // signal by sliding away.
    list->DragableItems = true;
    list->DragOutDirection = DirectionType::Up;
    drawer->GroupScroll = list;
    return drawer->gameObject();
}

engine::GameObject* ColoringToolsTemplates::BuildPatternsDrawer(engine::Transform* parent) {
    auto* drawer = MakeDrawer<PatternsDrawer>("PatternsDrawer", parent, ColorDrawer::Patterns, 300.0f);
    auto* list = MakeList<InfiniteScroll>("Scroll", drawer->Frame->transform(), 0.0f, 160.0f, 13);
    // Set after MakeList, which leaves the horizontal spacing at the list's own default.
    list->HorzSpacing = 130.0f;
    drawer->Scroll = list;
    return drawer->gameObject();
}

engine::GameObject* ColoringToolsTemplates::BuildEffectsDrawer(engine::Transform* parent) {
    auto* drawer = MakeDrawer<EffectsDrawer>("EffectsDrawer", parent, ColorDrawer::Effects, 300.0f);
    drawer->Scroll = MakeList<InfiniteScroll>("Scroll", drawer->Frame->transform(), 0.0f, 160.0f, 13);
    return drawer->gameObject();
}

// The drawer names must equal the drawer kind's name plus "Drawer", as
// ColoringTools_Ctrl::OpenSwatchDrawer composes them. A kind without an entry here only produces a
// warning there, and no drawer opens.
std::vector<DialogController::ModuleTemplate> ColoringToolsTemplates::ToolBoxModules() {
    std::vector<DialogController::ModuleTemplate> list = ItemPanelTemplates::DrawerPanels();
    list.push_back({"ColorsDrawer", &BuildColorsDrawer});
    list.push_back({"StampsDrawer", &BuildStampsDrawer});
    list.push_back({"StickersDrawer", &BuildStickersDrawer});
    list.push_back({"PatternsDrawer", &BuildPatternsDrawer});
    list.push_back({"EffectsDrawer", &BuildEffectsDrawer});
    return list;
}
