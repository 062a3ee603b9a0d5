#pragma once
// The tool box, on "PerspectiveCanvas": a box that rises from the bottom of the screen while its
// lid swings open and the page behind darkens; inside, the tools on a circular list
// ("ToolsScroll") and above them one drawer (ColoringDrawer) with what the tool in hand paints
// with. The HUD shows it (ColoringHud_Ctrl::OpenToolBox); it hides itself once a colour, stamp,
// pattern, sticker or the eraser is picked, or close or the background is tapped. A stamp colour,
// a wand effect or another drawing tool keep it open (another tool swaps the drawer).
//
// The first showing creates it (Initialize: layout, hidden box, tool table, tool list); each
// showing: set-up data -> Enter -> one frame -> entry motion with the drawer of the tool in hand;
// each hiding: drawer closed -> exit motion (none after a slide-out) -> hidden, kept for reuse.
// In the colouring book (the studio flag) the tools come from "SkBToolsData" (the start-up
// ToolsData, with an error line, when it fails) on 11 slots; elsewhere from ToolsData on 5.
// Pinch zoom of the surfaces is off from Enter to Exit.
//
// Ownership: the box creates and destroys its drawers; it holds the drawer by a Ref, and every
// end action it queues on a drawer or a motion holds a Ref to the box, so a drawer destroyed
// while sliding is skipped and a queued open runs against the live box only.

#include <memory>
#include <string>
#include <vector>

#include "content/inventory/StampItem.h"
#include "content/inventory/StickerItem.h"
#include "content/inventory/ToolItem.h"
#include "content/tables/BaseInventoryData.h"
#include "content/tables/ColorsData.h"
#include "content/tables/ToolsData.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/coloring/ColorDrawer.h"
#include "places/dialogs/DialogController.h"

class ColoringDrawer;
class InfiniteScroll;

class ColoringTools_Ctrl : public DialogController {
public:
    // Template data.
    engine::Ref<engine::RectTransform> Rect;
    engine::Ref<engine::RectTransform> Box;
    engine::Ref<engine::RectTransform> LidFront;
    engine::Ref<engine::RectTransform> LidBack;
    engine::Ref<engine::RectTransform> SwatchDrawers;
    engine::Ref<engine::RectTransform> BoxFront;
    engine::Ref<engine::GameObject> LidTop;
    engine::Ref<engine::GameObject> LidLip;
    engine::Ref<engine::Image> BoxBack;
    engine::Ref<engine::Image> LidLeft;
    engine::Ref<engine::Image> LidRight;
    engine::Ref<engine::Image> LidInnerBack;
    engine::Ref<engine::Image> LidInnerTop;
    engine::Ref<engine::Image> BackgroundImg;
    engine::Ref<engine::GameObject> BackgroundButton;
    engine::Ref<InfiniteScroll> ToolsScroll;
    engine::Ref<engine::RectTransform> CloseButton;

    // The kind of the tool in hand (None without one).
    ToolType SelectedTool() const;
    const std::shared_ptr<ToolItem>& SelectedToolItem() const { return _selectedTool; }
    ColoringDrawer* ActiveDrawer() const;
    const std::string& LastSelected() const { return _lastSelected; }
    const engine::Color& SelectedColor() const { return _selectedColor; }
    const std::vector<std::shared_ptr<BaseInventoryData>>& ToolItems() const { return _toolItems; }
    const ToolsData* Tools() const { return _toolsData.get(); }
    bool Hidden() const { return _hidden; }
    bool ShowingLip() const { return _showingLip; }
    bool Studio() const { return _skb; }
    float Aspect() const { return _aspect; }
    float LidAngle() const { return _lidAngle; }
    LumoTweenSet* BoxAnim() const { return _boxAnim.get(); }
    // Entered, with the entry motion to start on the next frame.
    bool EntryPending() const { return _doPsuedoOnEnter; }

    void SetData(std::shared_ptr<DialogSetUpData> data) override;
    engine::Routine Initialize() override;
    void Enter() override;
    void Exit() override;
    void Terminate() override;

    void SelectCloseBox();
    void SetSelected(const std::string& id) { _lastSelected = id; }
    void OpenSwatchDrawer(ToolType tool);
    void OpenSwatchDrawer(ColorDrawer kind);

    void AdjustForPerspective();
    void LoadTools();
    void LoadDefaultTool();
    void PsuedoOnEnter();
    void SlideOut();
    void LidOpenUpdate(float p);
    void LidCloseUpdate(float p);

    void HandleToolSelection(ToolType tool);
    void HandleColorSelection(const SwatchData& swatch);
    void HandleStampColorSelection(const SwatchData& swatch);
    void HandleStampSelection(const StampItem& stamp);
    void HandlePatternSelection(std::string id);
    void HandleStickerSelection(const StickerItem& sticker, const engine::Vector2& position);
    void HandleStickerDragOut(const StickerItem& sticker);

    // The drawer kind of a tool; false for the eraser, which has none.
    static bool DrawerFor(ToolType tool, ColorDrawer& kind);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void AddListeners();
    void RemoveListeners();
    void HideBox();
    void SetGrey(engine::Image* image, float grey);
    // The box's exit tracks (0: box down, 1: lid closing), with an end action.
    void PlayAnimateOut(bool withCloseButton, std::function<void()> end);

    std::shared_ptr<ToolsData> _toolsData;
    std::vector<std::shared_ptr<BaseInventoryData>> _toolItems;
    std::shared_ptr<ToolItem> _selectedTool;
    engine::Ref<ColoringDrawer> _activeDrawer;
    std::string _lastSelected;
    std::vector<std::string> _toolExcludes;
    bool _hidden = false;
    bool _doPsuedoOnEnter = false;
    bool _showingLip = false;
    std::shared_ptr<LumoTweenSet> _boxAnim;
    float _aspect = 1.0f;
    bool _skb = false;
    engine::Color _selectedColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    float _lidAngle = 0.0f;
    bool _listening = false;
};
