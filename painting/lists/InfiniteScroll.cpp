/*
 * Shows a list of items through a ring of Width slots on a movable strip, where x falls as the
 * item index rises. A fill stores the order, builds the slots on first use and puts a panel in
 * each; _topPointer and _botPointer name the items at the two ends. Drags and tweens move
 * Container, and Update then runs EvaluateRing, which sends an end slot round through ShiftSlot
 * and focuses the centred panel. Pointer events go from OnPress through OnDragStep to OnRelease,
 * ending in a fling or a returned panel, while OnClick leads to SelectModule.
 */
#include "painting/lists/InfiniteScroll.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "places/dialogs/DialogManager.h"

namespace {

// Speeds, scale differences and vector parts nearer to zero than this count as zero.
constexpr float kAlmostZero = 1e-5f;
// A click lands within this many screen pixels of its press.
constexpr float kClickRadius = 20.0f;
// A centred slot is within this many strip units of the centre when a fling ends.
constexpr float kCenteredSlack = 10.0f;
// The greatest number of pitches a jump slides.
constexpr int kSuperSlidePitches = 7;

// The shortest text that reads back as the same float ("12.5", "-3").
std::string Num(double value) {
    // The shortest form of a float fits well within 32 characters, so the fallback below is not
    // reached for lack of room.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(value));
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

// Reduces an index into [0, count).
int Wrap(int index, int count) {
    if (count <= 0) return 0;
    // The C++ remainder takes the sign of the index, so -2 in a ring of 5 gives -2 here and is
    // lifted to 3 below.
    int r = index % count;
    return r < 0 ? r + count : r;
}

std::string DirectionName(DirectionType dir) {
    switch (dir) {
        case DirectionType::Up: return "Up";
        case DirectionType::Down: return "Down";
        case DirectionType::Left: return "Left";
        case DirectionType::Right: return "Right";
        default: return "None";
    }
}

// Adds a listener that passes on pointer events and drops other event data. The handler is copied
// into the entry and runs long after this call, so it must not capture locals by reference.
template <class F>
void AddEntry(engine::EventTrigger* trigger, engine::EventTriggerType type, F handler) {
    engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener([handler](engine::BaseEventData& data) {
        if (auto* pointer = dynamic_cast<engine::PointerEventData*>(&data)) handler(*pointer);
    });
    trigger->triggers().push_back(std::move(entry));
}

}  // namespace

// ---- Read-only state ----

int InfiniteScroll::SlotOf(const InfiniteScrollModule* panel) const {
    if (panel == nullptr) return -1;
    for (int i = 0; i < static_cast<int>(_swatches.size()); ++i)
        if (_swatches[i] == panel) return i;
    return -1;
}

// Spreads the slots evenly about the strip's origin, one pitch apart: Width 5 at a pitch of 100
// gives 200, 100, 0, -100 and -200. An even Width has no slot at 0; four slots rest at 150, 50,
// -50 and -150.
float InfiniteScroll::RestX(int i) const {
    return HorzSpacing * static_cast<float>(Width - 1) * 0.5f - HorzSpacing * static_cast<float>(i);
}

// With a focused panel the answer is the index of its item, found by id. Without one it is counted
// from the top pointer: top 8 at Width 5 in a list of 10 gives 8 + 2 = 10, which wraps to 0.
int InfiniteScroll::CenterPointer() const {
    const int count = static_cast<int>(_items.size());
    if (!_focusedModule) {
        int p = _topPointer + Width / 2;
        if (p >= count) p -= count;
        return p;
    }
    const std::string& id = _focusedModule->Id();
    for (int i = 0; i < count; ++i)
        if (_items[i] && _items[i]->Id == id) return i;
    engine::Log::Error("Could not find focus module.");
    return static_cast<int>(std::lrint((_topPointer + _botPointer) * 0.5));
}

std::string InfiniteScroll::CenterItemId() const {
    const Item& item = ItemAtIndex(CenterPointer());
    return item ? item->Id : std::string();
}

// Matches ids such as "Divider_0", which the fill from arrays adds. The bare word has 7 letters
// and does not count.
bool InfiniteScroll::IsDividerId(const std::string& id) const {
    return id.size() > 7 && id.rfind("Divider", 0) == 0;
}

engine::Camera* InfiniteScroll::CanvasCamera() const { return _ctrlCanvas ? _ctrlCanvas->eventCamera() : nullptr; }

// ---- Life ----

void InfiniteScroll::Start() {
    Trigger = GetComponent<engine::EventTrigger>();
    if (!Trigger) Trigger = gameObject()->AddComponent<engine::EventTrigger>();
    // The trigger keeps the handlers, so they go through a Ref and do nothing once the scroll is
    // gone.
    engine::Ref<InfiniteScroll> self(this);
    AddEntry(Trigger.Get(), engine::EventTriggerType::Drag, [self](engine::PointerEventData& d) {
        if (self) self->OnDragStep(d);
    });
    AddEntry(Trigger.Get(), engine::EventTriggerType::PointerDown, [self](engine::PointerEventData& d) {
        if (self) self->OnPress(d);
    });
    AddEntry(Trigger.Get(), engine::EventTriggerType::PointerUp, [self](engine::PointerEventData& d) {
        if (self) self->OnRelease(d);
    });
    AddEntry(Trigger.Get(), engine::EventTriggerType::PointerClick, [self](engine::PointerEventData& d) {
        if (self) self->OnClick(d);
    });
    AddEntry(Trigger.Get(), engine::EventTriggerType::PointerExit, [self](engine::PointerEventData& d) {
        if (self) self->OnExit(d);
    });
    if (UseCurve) {
        _curve = &Easing::EaseInSine;
        // A width of 0 cannot be inverted; a factor of 0 tells ApplyCurve to leave the slots as
        // they are.
        if (std::fabs(CurveWidth) < kAlmostZero) {
            _curveWidthFactor = 0.0f;
        } else {
            _curveWidthFactor = 1.0f / CurveWidth;
        }
    }
}

void InfiniteScroll::Update() {
    if (!_initialized || !_scrollActive) return;
    // The strip moves under a finger or a tween, so the scan is skipped at other times. The curve
    // comes second because it reads the x a wrap may have changed.
    if (_touching || Sliding()) EvaluateRing();
    if (UseCurve) ApplyCurve();
}

void InfiniteScroll::OnDestroy() {
    // A dragged-out panel hangs under the controller and no longer under its slot, so it would
    // outlive the scroll if it were not destroyed here.
    if (InfiniteScrollModule* touched = _touchedModule.Get()) DestroyPanel(touched);
    _busy = false;
}

// A panel goes back through the controller that made it; its object is destroyed directly only
// when there is no controller.
void InfiniteScroll::DestroyPanel(InfiniteScrollModule* panel) {
    if (panel == nullptr) return;
    if (_controller)
        _controller->DestroyModule(panel);
    else
        Destroy(panel->gameObject());
}

// ---- Filling ----

bool InfiniteScroll::SpacingUsable() const {
    // NaN fails this test along with zero and negatives. Without a pitch the slots would share one
    // x, and the scans could not tell the top from the bottom.
    if (HorzSpacing > 0.0f) return true;
    engine::Log::Error("The scroll " + gameObject()->name() + " cannot be filled with a spacing of " +
                       Num(HorzSpacing) + "; the spacing must be above 0.");
    return false;
}

// Builds the ring afresh: old slots go, and Width empty ones are placed at rest under Container;
// FillContent adds the panels. The controller has to be set before this, or the canvas is looked
// up among the parents instead. Without a Container no slot is made.
void InfiniteScroll::Initialize(const std::string& canvas) {
    (void)canvas;
    // 1. The owner's canvas and the visible width.
    _ctrlCanvas.Reset();
    if (_controller)
        if (DialogManager* dialogs = Manager::DialogManager()) _ctrlCanvas = dialogs->GetCanvas(_controller->Canvas());
    if (!_ctrlCanvas) _ctrlCanvas = GetComponentInParent<engine::Canvas>(true);
    CalculateContainerWidth();
    _rect = engine::RectTransform::Of(transform());
    // 2. Old slots go; the strip returns to the centre.
    for (auto& slot : _slots)
        if (slot) Destroy(slot->gameObject());
    _slots.clear();
    _swatches.clear();
    if (Container) Container->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    // 3. The ring.
    for (int i = 0; i < Width && Container; ++i) {
        engine::GameObject* made = SlotTemplate ? SlotTemplate(Container.Get()) : nullptr;
        engine::RectTransform* slot = made ? engine::RectTransform::Of(made->transform()) : nullptr;
        // The template may give nothing, or an object without a RectTransform. That object is
        // destroyed and a plain slot takes its place, so the ring still gets its full number.
        if (slot == nullptr) {
            if (made) Destroy(made);
            slot = engine::RectTransform::Create("Slot", Container.Get());
        }
        slot->gameObject()->SetActive(true);
        slot->gameObject()->SetName("Slot_" + std::to_string(i));
        slot->SetSizeDelta(engine::Vector2(HorzSpacing, VerticalSpacing));
        slot->SetAnchoredPosition(engine::Vector2(RestX(i), slot->anchoredPosition().y));
        _slots.emplace_back(slot);
    }
    // Entry i is the panel in slot i, or empty; the two lists keep the same length.
    _swatches.assign(_slots.size(), {});
    _topSlotPos = RestX(0);
    _botSlotPos = RestX(Width - 1);
    // 4. A ring that fits needs no scrolling.
    if (_itemsLength == Width && HorzSpacing * static_cast<float>(_itemsLength) < _containerWidth) {
        // Five items at a pitch of 100 need 500, so in a container 600 wide the strip stays still.
        // Update, drags and releases check _scrollActive and do nothing from then on, while a
        // click still selects.
        engine::Log::Info("No Need to scroll this " + gameObject()->name());
        _scrollActive = false;
        CenterWhenSelected = false;
    }
    // 5.
    _initialized = true;
}

// Measures the same two edges in two units: screen pixels for _usableScreenWidth and Container's
// local units for _containerWidth. SetScaleFactor divides one by the other. Without a canvas the
// edges are those of the whole screen.
void InfiniteScroll::CalculateContainerWidth() {
    engine::Vector2 left(0.0f, 0.0f);
    engine::Vector2 right(static_cast<float>(engine::Screen::Width()), 0.0f);
    _usableScreenWidth = static_cast<float>(engine::Screen::Width());
    engine::Camera* cam = CanvasCamera();
    if (_ctrlCanvas)
        if (engine::RectTransform* canvasRect = _ctrlCanvas->rectTransform()) {
            const auto corners = canvasRect->GetWorldCorners();
            left.x = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[0]).x;
            right.x = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[2]).x;
            _usableScreenWidth = right.x - left.x;
        }
    if (!Container) return;
    engine::Vector2 l, r;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Container.Get(), left, cam, l);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Container.Get(), right, cam, r);
    _containerWidth = (r - l).Magnitude();
}

void InfiniteScroll::SetScaleFactor() {
    // A scale other than 1 has been measured already and is kept; one that still reads 1 is
    // measured again.
    if (!Container || std::fabs(_scaleFactor - 1.0f) > kAlmostZero) return;
    // A canvas without a size yet is measured at a later call.
    if (_usableScreenWidth <= 0.0f) CalculateContainerWidth();
    if (_usableScreenWidth <= 0.0f) return;
    // A container 1200 wide on 2400 pixels gives 0.5, so a finger that moves 10 pixels moves the
    // strip by 5.
    _scaleFactor = _containerWidth / _usableScreenWidth;
    _scaleFactorSet = true;
}

void InfiniteScroll::SetItems(const Items& items, DialogController* owner, InvType type,
                              const std::string& moduleTemplate, const Item& selected) {
    // 1.
    if (items.empty()) {
        engine::Log::Error("There are no items to fill the scroll");
        return;
    }
    if (!SpacingUsable()) return;
    // 2.
    _moduleName = moduleTemplate;
    _dividerName = "";
    _controller = owner;
    _inventoryType = type;
    _items.clear();
    // x falls as the index rises, so index 0 stands at the right. LeftToRight stores the list
    // reversed, which puts the caller's first item at the left.
    for (const Item& item : items) {
        if (LeftToRight)
            _items.insert(_items.begin(), item);
        else
            _items.push_back(item);
    }
    // 3.
    _itemsLength = static_cast<int>(_items.size());
    if (!_initialized) Initialize(owner ? owner->Canvas() : std::string());
    SetScaleFactor();
    // 4. A still list centres the caller's middle element.
    Item start = selected;
    if (!_scrollActive) {
        // At Width 5 this is items[2], which gives a start index of 0, so a list of five lies in
        // its stored order across the slots.
        const size_t middle = static_cast<size_t>(Width / 2);
        start = middle < items.size() ? items[middle] : selected;
    }
    // 5.
    FillContent(start, moduleTemplate, "");
}

// A plain list does nothing with a group table; InfiniteGroupScroll overrides this with the real
// fill.
void InfiniteScroll::SetGroupedItems(const Items& items, std::vector<InventoryGroupData>& groups,
                                     DialogController* owner, InvType type, const std::string& moduleTemplate,
                                     const Item& selected) {
    (void)items;
    (void)groups;
    (void)owner;
    (void)type;
    (void)moduleTemplate;
    (void)selected;
}

// Joins the arrays into one ring with a divider item after each, so the last array is also parted
// from the first where the ring closes. A divider takes up a whole slot, and its id makes
// FillContent and SetSlot choose the divider module for it.
void InfiniteScroll::SetGroupedItems(const std::vector<Items>& arrays, DialogController* owner, InvType type,
                                     const std::string& moduleTemplate, const std::string& dividerTemplate,
                                     const Item& selected) {
    if (!SpacingUsable()) return;
    _moduleName = moduleTemplate;
    _dividerName = dividerTemplate;
    _controller = owner;
    _inventoryType = type;
    _items.clear();
    auto add = [this](const Item& item) {
        if (LeftToRight)
            _items.insert(_items.begin(), item);
        else
            _items.push_back(item);
    };
    for (size_t i = 0; i < arrays.size(); ++i) {
        for (const Item& item : arrays[i]) add(item);
        add(std::make_shared<BaseInventoryData>("Divider_" + std::to_string(i)));
    }
    if (!_initialized) Initialize(owner ? owner->Canvas() : std::string());
    _itemsLength = static_cast<int>(_items.size());
    SetScaleFactor();
    FillContent(selected, moduleTemplate, dividerTemplate);
}

void InfiniteScroll::FillContent(const Item& selected, const std::string& moduleTemplate,
                                 const std::string& dividerTemplate) {
    const int count = static_cast<int>(_items.size());
    // Panels of an earlier fill go first, so that no stale panel stays in its slot.
    for (auto& panel : _swatches)
        if (panel) DestroyPanel(panel.Get());
    // 1.
    const int start = Wrap(FindStartingItem(selected), count);
    // The old panels are destroyed by now, so their entries are emptied before new ones are
    // stored.
    _swatches.assign(_slots.size(), {});
    _topPointer = start;
    // 2.
    for (int i = 0; i < static_cast<int>(_slots.size()) && count > 0; ++i) {
        // Past the end of the list the index starts again at 0, so a short list repeats its items.
        const int index = Wrap(start + i, count);
        const Item& item = _items[index];
        // SetSlot makes the same choice from _dividerName and _moduleName when the ring turns, so
        // those members have to match the templates passed here.
        const std::string& name = item && IsDividerId(item->Id) ? dividerTemplate : moduleTemplate;
        InfiniteScrollModule* panel =
            _controller && _slots[i]
                ? _controller->AddModule<InfiniteScrollModule>(name, _slots[i]->transform(), engine::Vector3())
                : nullptr;
        if (panel != nullptr) {
            panel->SetData(item);
            _swatches[i] = panel;
            _botPointer = index;
        } else {
            engine::Log::Error("Scroll Module: " + moduleTemplate + " could not be created. Check Dialog Controller: " +
                               (_controller ? _controller->Name() : std::string()) +
                               " to make sure it contains this module.");
        }
    }
    // 3.
    EvaluateSlotShift();
}

// Gives the index for slot 0 that puts the selected item in the middle slot. At Width 5 in a list
// of 10, item 6 gives 4, and item 1 gives 1 - 2 + 10 = 9, so the slots show 9, 0, 1, 2, 3. The
// last of several equal ids counts, and an id that is absent gives 0. With very few items the
// result can be negative, so callers wrap it.
int InfiniteScroll::FindStartingItem(const Item& selected) const {
    if (!selected) {
        engine::Log::Info("[TEST] Could not find a starting item.");
        return 0;
    }
    const int count = static_cast<int>(_items.size());
    const int half = Width / 2;
    int start = 0;
    for (int i = 0; i < count; ++i) {
        if (!_items[i] || _items[i]->Id != selected->Id) continue;
        start = i - half;
        if (i < half) start += count;
    }
    return start;
}

const InfiniteScroll::Item& InfiniteScroll::ItemAtIndex(int index) const {
    if (index >= 0 && index < static_cast<int>(_items.size()) && _items[index]) return _items[index];
    // A bad index or a null entry yields a fresh blank item, so this version does not return null.
    // The reference is to a member that the next such call replaces.
    _blankItem = std::make_shared<BaseInventoryData>();
    return _blankItem;
}

// ---- The ring ----

int InfiniteScroll::FindTopSlot(int except) const {
    // -1 means no slot was found, as when `except` is the only one. On equal x the lower slot
    // number wins.
    int top = -1;
    float topX = 0.0f;
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        if (i == except || !_slots[i]) continue;
        const float x = _slots[i]->anchoredPosition().x;
        if (top < 0 || x > topX) top = i, topX = x;
    }
    return top;
}

int InfiniteScroll::FindBottomSlot(int except) const {
    int bot = -1;
    float botX = 0.0f;
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        if (i == except || !_slots[i]) continue;
        const float x = _slots[i]->anchoredPosition().x;
        if (bot < 0 || x < botX) bot = i, botX = x;
    }
    return bot;
}

// Gives the answer of FindTopSlot or FindBottomSlot from the x values stored by the last scan,
// without asking the slots. It holds only while no slot has moved since that scan.
int InfiniteScroll::ScannedExtreme(int except, bool top) const {
    // The least x is the greatest negated one; NaN (a slot gone at the scan) fails every test.
    const float sign = top ? 1.0f : -1.0f;
    const float* xs = _slotX.data();
    const int n = static_cast<int>(_slotX.size());
    int i = 0;
    while (i < n && (i == except || std::isnan(xs[i]))) ++i;
    if (i == n) return -1;
    int found = i;
    float best = sign * xs[i];
    for (++i; i < n; ++i) {
        const float v = sign * xs[i];
        if (v > best && i != except) found = i, best = v;
    }
    return found;
}

// Finds the two end slots and, if the strip is moving, sends at most one of them round. A strip
// that moved several pitches at once therefore catches up over later calls. The findings stay in
// the _scan members for ShiftSlot and EvaluateRing.
void InfiniteScroll::EvaluateSlotShift() {
    engine::RectTransform* strip = Container.Get();
    if (strip == nullptr) return;
    // 1. The extremes, as one pass from slot 0 would find them replacing only on a strictly
    // greater or smaller x. The x values are kept for the focus pass of the same frame and the
    // wrap; a gone slot is NaN. The pass also notes the slots at the centre for the focus pass,
    // and where x fails to fall from one slot to the next: a ring whose x falls all the way
    // round but at one slot has its top there and its bottom just before it.
    const int n = static_cast<int>(_slots.size());
    if (_slotX.size() != _slots.size()) _slotX.resize(n);
    const float c = _scanContainerX = strip->anchoredPosition().x;
    const float h = HorzSpacing / 2.0f;
    int rise = -1, rises = 0, centred = -1, centredCount = 0;
    float prev = std::numeric_limits<float>::quiet_NaN();
    float* xs = _slotX.data();
    engine::RectTransform::ForEachAnchoredX(_slots.data(), _slots.size(), [&](size_t at, float x) {
        const int i = static_cast<int>(at);
        xs[i] = x;
        // NaN fails the test on both of its sides.
        if (!(x < prev)) rise = i, ++rises;
        prev = x;
        if (std::fabs(c + x) < h && centredCount++ == 0) centred = i;
    });
    // Slot 0 always counts as a rise; it is none when x falls from the last slot to it.
    if (n >= 2 && xs[0] < xs[n - 1]) --rises;
    // Take x values 0, -100, 300, 200, 100. Slots 0 and 2 count as rises, but 0 follows on from
    // the last slot's 100, so one rise is left: slot 2 is the top and slot 1 the bottom.
    _scanOrdered = n >= 2 && rises == 1;
    int top = -1, bot = -1;
    float topX = 0.0f, botX = 0.0f;
    if (_scanOrdered) {
        top = rise;
        bot = rise == 0 ? n - 1 : rise - 1;
        topX = xs[top];
        botX = xs[bot];
    } else {
        // The first slot there starts both extremes; past it a gone slot's NaN fails every test.
        for (int i = 0; i < n; ++i) {
            const float x = xs[i];
            if (top < 0) {
                if (std::isnan(x) && !_slots[i]) continue;
                top = bot = i, topX = botX = x;
            } else {
                if (x > topX) top = i, topX = x;
                if (x < botX) bot = i, botX = x;
            }
        }
    }
    _scanTop = top;
    _scanBot = bot;
    // Several slots at the centre are noted only as many, and EvaluateRing then tests each of
    // them.
    _scanCentred = centredCount <= 1 ? centred : kManyCentred;
    _scanWrapped = -1;
    if (top < 0) return;
    _topSlotPos = topX;
    _botSlotPos = botX;
    // 2.
    if (std::fabs(_releaseVelocity) < kAlmostZero) return;
    // 3.
    const float half = HorzSpacing * static_cast<float>(Width - 1) * 0.5f;
    // 4.
    _scanFresh = true;
    // The limit is where an end slot rests, 200 at Width 5 and pitch 100. When the strip has moved
    // right by 30, the top slot stands at 230 and goes round to the bottom, from x 200 to -300.
    // The sign of the velocity picks the side, so a slot is not sent straight back.
    if (_releaseVelocity > 0.0f && _topSlotPos + c > half) {
        _scanWrapped = top;
        ShiftSlot(top, false);
    } else if (_releaseVelocity < 0.0f && _botSlotPos + c < -half) {
        _scanWrapped = bot;
        ShiftSlot(bot, true);
    }
    // Outside this call the stored x values may be out of date, so ShiftSlot then searches the
    // slots themselves.
    _scanFresh = false;
    // 5.
    if (!VisualizeDebug) return;
    if (!_scrollDebugger) {
        engine::Resources::TemplateBuilder build = engine::Resources::LoadTemplate("InfiniteScrollDebugVisualizer");
        engine::GameObject* made = build ? build(transform()) : nullptr;
        if (made != nullptr) {
            if (engine::RectTransform* rect = engine::RectTransform::Of(made->transform()))
                rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
            _scrollDebugger = made->GetComponent<InfiniteScrollDebugger>();
        }
        if (!_scrollDebugger) {
            if (made != nullptr) Destroy(made);
            engine::Log::Error("Error Unable to display visualizer");
            // Switched off after a failure, so the template is not loaded again on each later
            // scan.
            VisualizeDebug = false;
            return;
        }
    }
    const float cy = Container->anchoredPosition().y;
    _scrollDebugger->UpdatePositions(engine::Vector2(half, 115.0f), engine::Vector2(-half, 115.0f),
                                     engine::Vector2(c, cy + 75.0f), engine::Vector2(_botSlotPos + c, 75.0f),
                                     engine::Vector2(_topSlotPos + c, 75.0f),
                                     engine::Vector2(_botSlotPos + c - HorzSpacing, 75.0f),
                                     engine::Vector2(_topSlotPos + c + HorzSpacing, 75.0f));
}

// Sends an end slot round with the item that comes next at the other end. `up` puts the bottom
// slot one pitch above the top and steps both pointers back; otherwise the top slot goes one pitch
// below the bottom and both step forward. In a list of 10, pointers 8 and 2 become 9 and 3 on a
// step forward.
void InfiniteScroll::ShiftSlot(int slot, bool up) {
    engine::RectTransform* rect = Slot(slot);
    const int count = static_cast<int>(_items.size());
    if (rect == nullptr || count == 0) return;
    // The new extreme on the side the slot leaves is found before it moves, while the ring's
    // positions are still in step with the layout (straight after the scan, its x values).
    const bool scanned = _scanFresh && _slotX.size() == _slots.size();
    // On an ordered ring the wrapped end's neighbour becomes the new end.
    const int n = static_cast<int>(_slots.size());
    const bool ordered = scanned && _scanOrdered;
    engine::Vector2 pos = rect->anchoredPosition();
    if (up) {
        // In a ring at 0, -100, 300, 200, 100 the bottom slot 1 leaves, and slot 0 at x 0 is the
        // new bottom without a search.
        const int bot = ordered && slot == _scanBot ? (slot == 0 ? n - 1 : slot - 1)
                        : scanned                   ? ScannedExtreme(slot, false)
                                                    : FindBottomSlot(slot);
        const float botX = bot < 0 ? 0.0f : scanned ? _slotX[bot] : _slots[bot]->anchoredPosition().x;
        pos.x = _topSlotPos + HorzSpacing;
        rect->SetAnchoredPosition(pos);
        // With no other slot, the moved one is both ends.
        _botSlotPos = bot >= 0 ? botX : pos.x;
        _topSlotPos = pos.x;
        // The pointer steps first, because it has to name the item this slot is about to show.
        _topPointer = _topPointer == 0 ? count - 1 : _topPointer - 1;
        SetSlot(slot, ItemAtIndex(_topPointer));
        _botPointer = _botPointer == 0 ? count - 1 : _botPointer - 1;
    } else {
        const int top = ordered && slot == _scanTop ? (slot == n - 1 ? 0 : slot + 1)
                        : scanned                   ? ScannedExtreme(slot, true)
                                                    : FindTopSlot(slot);
        const float topX = top < 0 ? 0.0f : scanned ? _slotX[top] : _slots[top]->anchoredPosition().x;
        pos.x = _botSlotPos - HorzSpacing;
        rect->SetAnchoredPosition(pos);
        _botSlotPos = pos.x;
        _topSlotPos = top >= 0 ? topX : pos.x;
        _botPointer = _botPointer == count - 1 ? 0 : _botPointer + 1;
        SetSlot(slot, ItemAtIndex(_botPointer));
        _topPointer = _topPointer == count - 1 ? 0 : _topPointer + 1;
    }
    // EvaluateRing reads the stored x values right after a wrap, so this entry must hold the new
    // place.
    if (slot < static_cast<int>(_slotX.size())) _slotX[slot] = pos.x;
    InfiniteScrollModule* panel = Panel(slot);
    if (panel == nullptr) return;
    // SetSlot made a new panel, so its selected state is set from scratch: cleared, then marked if
    // it shows the chosen item.
    panel->Unselect();
    if (_selectedItem && panel && _selectedItem->Id == panel->Id()) {
        panel->MarkSelected();
        _selectedModule = panel;
    }
}

InfiniteScrollModule* InfiniteScroll::SetSlot(int slot, const Item& item) {
    engine::RectTransform* rect = Slot(slot);
    if (rect == nullptr) return nullptr;
    if (InfiniteScrollModule* old = Panel(slot)) DestroyPanel(old);
    // Emptied first, so a failed AddModule leaves no entry for the destroyed panel.
    _swatches[slot].Reset();
    // Items and dividers use different modules, so a slot gets a new panel and not just new data.
    const std::string& name = item && IsDividerId(item->Id) ? _dividerName : _moduleName;
    InfiniteScrollModule* panel =
        _controller ? _controller->AddModule<InfiniteScrollModule>(name, rect->transform(), engine::Vector3()) : nullptr;
    if (panel == nullptr) return nullptr;
    panel->SetData(item);
    _swatches[slot] = panel;
    return panel;
}

// Changes only y, from where a slot stands relative to the centre. It has to run again whenever
// the strip moves, which Update sees to.
void InfiniteScroll::ApplyCurve() {
    if (!UseCurve || !Container) return;
    if (_curveWidthFactor == 0.0f) {
        if (!_curveWarned)
            engine::Log::Warning("The scroll " + gameObject()->name() +
                                 " has UseCurve with a CurveWidth of 0; its slots stay level.");
        // Update comes here every frame, so the warning is given once.
        _curveWarned = true;
        return;
    }
    const float c = Container->anchoredPosition().x;
    for (auto& slot : _slots) {
        if (!slot) continue;
        engine::Vector2 pos = slot->anchoredPosition();
        // The slot's distance from the centre, counted in CurveWidths: at a CurveWidth of 400, a
        // slot 200 to the right has t 0.5 and the centred one 0.
        const float t = (c + pos.x) * _curveWidthFactor;
        pos.y = Easing::EaseInSine(CurveHeight * 0.5f, -CurveHeight * 0.5f, t);
        slot->SetAnchoredPosition(pos);
    }
}

// Reads the slots' present positions, so it works without a scan. EvaluateRing does the same from
// stored values.
void InfiniteScroll::EvaluateFocus() {
    if (!Container) return;
    const float c = Container->anchoredPosition().x;
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        if (!_slots[i]) continue;
        const float x = c + _slots[i]->anchoredPosition().x;
        // Both bounds are open: of slots exactly one pitch apart at most one fits, and when two
        // stand half a pitch off neither does, so the focus stays where it was.
        if (-HorzSpacing / 2.0f < x && x < HorzSpacing / 2.0f) FocusModule(i);
    }
}

// Wraps first and focuses second, so the focus sees a moved slot in its new place. The x values
// read by the scan are used again; without a matching set of them EvaluateFocus reads the slots.
void InfiniteScroll::EvaluateRing() {
    EvaluateSlotShift();
    if (!Container || _slotX.size() != _slots.size()) {
        EvaluateFocus();
        return;
    }
    // The scan's positions, with the wrapped slot's new x; nothing else moves slots meanwhile. A
    // slot gone at the scan is NaN and fails the test; only a slot at the centre is looked up.
    const float c = _scanContainerX;
    const float h = HorzSpacing / 2.0f;
    auto centred = [&](int i) { return std::fabs(c + _slotX[i]) < h; };
    // The scan found at most one slot at the centre, and a wrapped slot neither was it nor lands
    // there: that slot alone is focused.
    const int one = _scanCentred, wrapped = _scanWrapped;
    if (one != kManyCentred && (wrapped < 0 || (wrapped != one && !centred(wrapped)))) {
        if (one >= 0 && _slots[one]) FocusModule(one);
        return;
    }
    // Either several slots were centred or the wrapped one touches the centre, so each is tested
    // with its corrected x.
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i)
        if (centred(i) && _slots[i]) FocusModule(i);
}

void InfiniteScroll::FocusModule(int i) {
    InfiniteScrollModule* panel = Panel(i);
    if (panel == nullptr) return;
    // The centred slot comes here on every scan, so the call ends early when its panel, or one
    // with the same id, already has the focus.
    if (InfiniteScrollModule* focused = _focusedModule.Get())
        if (focused == panel || focused->Id() == panel->Id()) return;
    // Without FocusCentered the panels are not told, but _focusedModule is still kept because
    // CenterPointer relies on it.
    if (FocusCentered) {
        if (_focusedModule) _focusedModule->Unfocus();
        panel->Focus();
    }
    _focusedModule = _swatches[i];
}

// ---- Selection, jumps and slides ----

void InfiniteScroll::SetSelected(const Item& item) {
    if (!item) {
        engine::Log::Info("No color was selected.");
        return;
    }
    // Kept even when no slot shows the item; ShiftSlot then marks its panel when it comes round. A
    // null item returns above and leaves the earlier choice.
    _selectedItem = item;
    for (auto& panel : _swatches) {
        if (!panel || panel->Id() != item->Id) continue;
        panel->MarkSelected();
        _selectedModule = panel;
        return;
    }
}

InfiniteScroll::Item InfiniteScroll::GetDataItemById(const std::string& id) const {
    for (const Item& item : _items)
        if (item && item->Id == id) return item;
    return nullptr;
}

InfiniteScrollModule* InfiniteScroll::FindActiveModuleWithId(const std::string& id) const {
    for (const auto& panel : _swatches)
        if (panel && panel->Id() == id) return panel.Get();
    return nullptr;
}

void InfiniteScroll::EndSlide() {
    // The member is emptied before ForceEnd, so an end action run by it finds no slide under way
    // and can store a new one without losing it.
    std::shared_ptr<LumoTweenSet> running = std::move(_tween);
    _tween.reset();
    if (running) running->ForceEnd();
}

void InfiniteScroll::MoveStrip(float distance, float time, EaseType ease, Action end) {
    EndSlide();
    // EvaluateSlotShift wraps only while this is not zero and takes its side from the sign, so a
    // slide has to set it as a drag does.
    _releaseVelocity = distance;
    if (!Container) {
        // Nothing can move without a strip, so the end action runs at once; SelectModule, for one,
        // relies on it to clear _busy.
        if (end) end();
        return;
    }
    // Each slide takes a new number. A set that ends after a newer one has started sees a
    // different number and leaves the newer _tween alone.
    const int serial = ++_slideSerial;
    engine::Ref<InfiniteScroll> self(this);
    auto set = LumoTween::CreateSet("", [self, serial, end = std::move(end)] {
        if (!self) return;
        if (self->_slideSerial == serial) self->_tween.reset();
        if (end) end();
    });
    set->Track(0)->AddUIMoveBy(Container.Get(), engine::Vector3(distance, 0.0f, 0.0f), time, ease);
    _tween = set;
    set->Play();
}

void InfiniteScroll::JumpToItem(const Item& item, bool select, Action endAction) {
    (void)select;
    if (!item) {
        if (endAction) endAction();
        return;
    }
    // An item on show is reached by its slot's real position; one that is not has to be reached by
    // counting indices.
    if (InfiniteScrollModule* panel = FindActiveModuleWithId(item->Id)) {
        SlideToModule(panel, std::move(endAction));
        return;
    }
    NewSlideToItem(item, std::move(endAction));
}

void InfiniteScroll::SlideToModule(InfiniteScrollModule* panel, Action endAction) {
    engine::RectTransform* slot = Slot(SlotOf(panel));
    const float c = Container ? Container->anchoredPosition().x : 0.0f;
    // A slot at 200 on a strip at -50 stands at 150, so the strip moves by -150 and the slot ends
    // at 0.
    const float distance = slot ? -(slot->anchoredPosition().x + c) : 0.0f;
    MoveStrip(distance, 0.75f, EaseType::EaseOutQuart, std::move(endAction));
}

void InfiniteScroll::NewSlideToItem(const Item& item, Action endAction) {
    const int count = static_cast<int>(_items.size());
    // 1.
    int target = 0;
    // An id that is not in the list leaves the target at index 0.
    for (int i = 0; i < count; ++i)
        if (_items[i] && _items[i]->Id == item->Id) {
            target = i;
            break;
        }
    const int center = CenterPointer();
    // Positive when the target has the lower index. It then lies at a greater x, so the strip must
    // move left, which gives the minus sign in `move`.
    int dist = center - target;
    engine::Log::Info("SuperSlide - TargetIndex: " + std::to_string(target) + " - CenterPointer: " +
                      std::to_string(center) + " - Dist: " + std::to_string(dist));
    // 2. The short way round.
    if (std::abs(dist) > count / 2) {
        // In a list of 20 with centre 1 and target 18 the distance is -17; going round the end it
        // is 20 - 17 = 3 the other way.
        dist = (count - std::abs(dist)) * (dist < 0 ? 1 : -1);
        engine::Log::Info("Adjusted Distance to closest point -  New Dist: " + std::to_string(dist));
    }
    // 3. Far jumps rebind the pointers and slide only seven pitches.
    float move = -HorzSpacing * static_cast<float>(dist);
    if (std::abs(dist) > kSuperSlidePitches) {
        // At a distance of 10 the shift is 7 - 10 = -3: with both pointers 3 back the target is 7
        // away, and the strip slides seven pitches. Panels on show keep their items; the new
        // pointers take effect as slots wrap.
        const int shift = (dist < 0 ? -kSuperSlidePitches : kSuperSlidePitches) - dist;
        AddToPointers(shift);
        EvaluateSlotShift();
        EvaluateFocus();
        move = (dist >= 0 ? -kSuperSlidePitches : kSuperSlidePitches) * HorzSpacing;
        engine::Log::Info("SuperSlide - Original Dist: " + std::to_string(dist) + " - Shift Pointers By: " +
                          std::to_string(shift) + " to (" + std::to_string(_topPointer) + ", " +
                          std::to_string(_botPointer) + ") - Final Move: " + Num(move));
    }
    // 4.
    engine::Ref<InfiniteScroll> self(this);
    MoveStrip(move, 1.0f, EaseType::EaseOutCubic, [self, endAction = std::move(endAction)] {
        if (endAction) endAction();
        if (self) engine::Log::Info("New Center Pointer: " + std::to_string(self->CenterPointer()));
    });
}

void InfiniteScroll::AddToPointers(int amount) {
    AddToPointer(false, amount);
    AddToPointer(true, amount);
}

void InfiniteScroll::AddToPointer(bool bot, int amount) {
    const int count = static_cast<int>(_items.size());
    int& pointer = bot ? _botPointer : _topPointer;
    pointer += amount;
    // One correction is enough: the distance is at most half the list, and the shift is 7 less
    // than that.
    if (pointer >= count) pointer -= count;
    if (pointer < 0) pointer += count;
}

void InfiniteScroll::JumpToFirstInGroup(const std::string& groupId, bool select, Action endAction) {
    (void)groupId;
    // A plain list counts as one group, so this goes to the front of the stored order. On an empty
    // list endAction is not called.
    if (_items.empty()) return;
    JumpToItem(_items.front(), select, std::move(endAction));
}

void InfiniteScroll::JumpToLastInGroup(const std::string& groupId, bool select, Action endAction) {
    (void)groupId;
    if (_items.empty()) return;
    JumpToItem(_items.back(), select, std::move(endAction));
}

// Drops the slots by 200 and lets them rise in a wave from the middle outwards: at Width 5 the
// waits are 0.12, 0.06, 0, 0.06 and 0.12. The scale is measured when the wave is over.
void InfiniteScroll::SlideIn() {
    engine::Ref<InfiniteScroll> self(this);
    auto set = LumoTween::CreateSet("anim", [self] {
        if (self) self->SetScaleFactor();
    });
    set->SetDelay(0.1f);
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        engine::RectTransform* slot = _slots[i].Get();
        if (slot == nullptr) continue;
        engine::Vector2 pos = slot->anchoredPosition();
        slot->SetAnchoredPosition(engine::Vector2(pos.x, pos.y - 200.0f));
        LumoTweenTrack* track = set->Track(i);
        track->AddWait(static_cast<float>(std::abs(i - Width / 2)) * 0.06f);
        track->AddUIMoveBy(slot, engine::Vector3(0.0f, 200.0f, 0.0f), 0.35f, EaseType::EaseOutBack);
    }
    // Without slots there is no track to play, so the work of the end callback is done here.
    if (set->TrackCount() == 0) {
        SetScaleFactor();
        return;
    }
    set->Play();
}

// Sets the strip off by -distance and slides it to 0, so the ring enters from the side and ends at
// rest. A still list returns at once, and `end` is not called.
void InfiniteScroll::SettleOnStartItem(float distance, float time, Action end) {
    if (!_scrollActive) return;
    if (Container) Container->SetAnchoredPosition(engine::Vector2(-distance, 0.0f));
    engine::Ref<InfiniteScroll> self(this);
    MoveStrip(distance, time, EaseType::EaseOutQuint, [self, end = std::move(end)] {
        if (end) end();
        if (self) self->SetScaleFactor();
    });
}

// Rebinds the panels in place. The slots first return to rest in slot order, because slot i is
// then given item start + i.
void InfiniteScroll::ResetItems(const Item& selected, const Item& centered) {
    const int count = static_cast<int>(_items.size());
    if (Container) Container->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i)
        if (_slots[i])
            _slots[i]->SetAnchoredPosition(engine::Vector2(RestX(i), _slots[i]->anchoredPosition().y));
    _topSlotPos = RestX(0);
    _botSlotPos = RestX(Width - 1);
    const int found = FindStartingItem(centered);
    engine::Log::Info("Starting Item is: " + std::to_string(found));
    const int start = Wrap(found, count);
    _topPointer = start;
    for (int i = 0; i < static_cast<int>(_swatches.size()) && count > 0; ++i) {
        if (!_swatches[i]) continue;
        _botPointer = Wrap(start + i, count);
        _swatches[i]->SetData(_items[_botPointer]);
    }
    for (auto& panel : _swatches)
        if (panel) panel->Reset();
    _itemsLength = count;
    SetSelected(selected);
}

void InfiniteScroll::Clear() {
    for (auto& panel : _swatches)
        if (panel) DestroyPanel(panel.Get());
    for (auto& slot : _slots)
        if (slot) Destroy(slot->gameObject());
    _slots.clear();
    _swatches.clear();
    _items = Items();
    // The slots are gone, so the next fill has to run Initialize again.
    _initialized = false;
}

// InfiniteGroupScroll does the deleting in its override; here nothing happens and the callback is
// not called.
void InfiniteScroll::DeleteModule(const Item& item, std::function<void(const Item&)> completeCallback) {
    (void)item;
    (void)completeCallback;
}

// ---- Pointer side ----

InfiniteScrollModule* InfiniteScroll::GetContainingModule(const engine::Vector2& position) {
    engine::Camera* cam = CanvasCamera();
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        if (!_slots[i] || !engine::RectTransformUtility::RectangleContainsScreenPoint(_slots[i].Get(), position, cam))
            continue;
        InfiniteScrollModule* panel = Panel(i);
        engine::Log::Info("Clicked position: " + position.ToString() + " - On Swatch: " +
                          (panel ? panel->Id() : std::string()));
        // The first slot under the point decides, so the result is null when that slot has no
        // panel.
        return panel;
    }
    return nullptr;
}

void InfiniteScroll::OnPress(const engine::PointerEventData& data) {
    engine::Log::Info("Touch: " + data.position.ToString());
    _touchPosition = data.position;
    // Noted before EndSlide, because ending a centring slide may clear _busy. OnClick can then
    // ignore a tap that did no more than stop the slide.
    _busyAtPress = _busy;
    EndSlide();
    // With no speed EvaluateSlotShift does not wrap, until a drag step gives a direction.
    _releaseVelocity = 0.0f;
    _touchedModule = GetContainingModule(data.position);
    if (_touchedModule) _touchedModule->Touch();
    _touching = true;
}

// The share of the screen height at which a lifted panel leaves the strip. It grows with the
// aspect: 0.155 at 1.3, 0.1775 at 1.8 and 0.2 at 2.3.
float InfiniteScroll::DragOutLimit(float aspect) {
    const float t = engine::Mathf::InverseLerp(1.3f, 2.3f, aspect);
    return engine::Mathf::Lerp(0.155f, 0.2f, t);
}

void InfiniteScroll::OnDragStep(const engine::PointerEventData& data) {
    if (!_touching || !_scrollActive) return;
    // Pointer steps are in screen pixels; this factor turns them into the strip's units.
    const float s = _scaleFactor;
    // 1. A lifted or dragged-out panel; one that is out keeps following the finger even when
    // leaving the strip selected it.
    if (DragItem() || (_placingDraggedItem && _touchedModule)) {
        const engine::Vector3 pos(data.position.x, data.position.y, 0.0f);
        const engine::Vector3 delta(data.delta.x, data.delta.y, 0.0f);
        InfiniteScrollModule* panel = _touchedModule.Get();
        // A panel that is out follows the finger both ways, and the strip stays where it is.
        if (_placingDraggedItem) {
            const engine::Vector2 step(data.delta.x * s, data.delta.y * s);
            if (panel->Rect) panel->Rect->SetAnchoredPosition(panel->Rect->anchoredPosition() + step);
            _touchedDrag = _touchedDrag + step;
            panel->OnDrag(pos, delta);
            return;
        }
        // A panel still in its slot is lifted in y only, while the code below goes on moving the
        // strip sideways.
        const engine::Vector2 step(0.0f, data.delta.y * s);
        if (panel->Rect) panel->Rect->SetAnchoredPosition(panel->Rect->anchoredPosition() + step);
        _touchedDrag = _touchedDrag + step;
        panel->OnDrag(pos, delta);
        const float height = static_cast<float>(engine::Screen::Height());
        const float aspect = height > 0.0f ? static_cast<float>(engine::Screen::Width()) / height : 0.0f;
        const float limit = DragOutLimit(aspect);
        const float share = height > 0.0f ? data.position.y / height : 0.0f;
        engine::Log::Info("Drag Limit: " + Num(limit) + "Drag y: " + Num(data.position.y) + " drag %: " + Num(share));
        // On a screen 2000 high with a limit of 0.1775, the panel comes out once the finger
        // reaches y 355.
        if (share >= limit) ForceDragOut(data.position);
    }
    // 2. The strip.
    if (engine::RectTransform* strip = Container.Get())
        strip->SetAnchoredPosition(strip->anchoredPosition() + engine::Vector2(data.delta.x * s, 0.0f));
    // The last step doubles as the fling speed, in units per drag event and not per second. Its
    // sign also lets the ring wrap during the drag.
    _releaseVelocity = data.delta.x * s;
}

void InfiniteScroll::ForceDragOut(const engine::Vector2& position) {
    engine::Log::Info("[TEST] Force Pointer Exit: " + position.ToString());
    DragOutTouched();
}

void InfiniteScroll::DragOutTouched() {
    // Both the height limit and the pointer's exit can lead here, so a panel that is already out
    // is left alone.
    if (!_touching || !_scrollActive || !_touchedModule || _placingDraggedItem || !_controller) return;
    InfiniteScrollModule* panel = _touchedModule.Get();
    // Noted before the panel changes parent, so OnRelease can put it back. If the slot is
    // destroyed meanwhile, the Ref is empty and OnRelease destroys the panel.
    _dragFromRect = engine::RectTransform::Of(panel->transform()->parent());
    panel->transform()->SetParent(_controller->transform(), true);
    panel->DragOut();
    _placingDraggedItem = true;
    _releaseVelocity = 0.0f;
}

void InfiniteScroll::OnExit(const engine::PointerEventData& data) {
    engine::Log::Info("[TEST] Pointer Exit: " + data.position.ToString());
    if (!_touching || !_scrollActive) return;
    engine::Log::Info(data.eligibleForClick ? "Eligable" : "Not eligable");
    engine::Vector2 local;
    if (Container)
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Container.Get(), data.position, CanvasCamera(),
                                                                         local);
    // Leaving counts as a drag-out when the point lies towards DragOutDirection, or when the touch
    // could still become a click. Any other exit is handled as a release.
    if (DragItem() && (IsVectorInDirection(local, DragOutDirection, false) || data.eligibleForClick)) {
        if (_touchedModule && !_placingDraggedItem) {
            engine::Log::Info("[TEST] Drag out - LocalPoint: " + local.ToString() +
                              " dragDir: " + DirectionName(DragOutDirection));
            DragOutTouched();
        }
        // The touch stays open, so the panel goes on following the finger until the pointer comes
        // up.
        return;
    }
    OnRelease(data);
}

// Each axis yields one direction or None, so (3, 5) is both Right and Up and matches either. With
// `exclusive` it matches neither, since the other axis has to be near zero. None matches a vector
// with one axis near zero, or with both when exclusive.
bool InfiniteScroll::IsVectorInDirection(const engine::Vector2& v, DirectionType dir, bool exclusive) {
    const DirectionType h = v.x > kAlmostZero    ? DirectionType::Right
                            : v.x < -kAlmostZero ? DirectionType::Left
                                                 : DirectionType::None;
    const DirectionType w = v.y > kAlmostZero    ? DirectionType::Up
                            : v.y < -kAlmostZero ? DirectionType::Down
                                                 : DirectionType::None;
    return (dir == w && !(exclusive && h != DirectionType::None)) ||
           (dir == h && (w == DirectionType::None || !exclusive));
}

void InfiniteScroll::OnRelease(const engine::PointerEventData& data) {
    engine::Log::Info("Pre - Release: " + data.position.ToString());
    // OnExit may have ended the touch already; the pointer-up that follows then stops here.
    if (!_touching || !_scrollActive) return;
    engine::Log::Info("Release: " + data.position.ToString());
    // 1. A fling.
    if (data.dragging) SlideItems(_releaseVelocity);
    // 2. A dragged-out panel goes home even when it selected itself on the way out.
    InfiniteScrollModule* panel = _touchedModule.Get();
    if (_placingDraggedItem) {
        _placingDraggedItem = false;
        if (panel) panel->ReleaseDragOut(data.position);
        _touchedDrag = engine::Vector2();
        // ReleaseDragOut may have destroyed the panel, so the Ref is read again before the panel
        // is used.
        panel = _touchedModule.Get();
        if (panel && _dragFromRect) {
            // The panel keeps its place on the screen as it changes parent, and then jumps or
            // glides to the slot's origin.
            panel->transform()->SetParent(_dragFromRect->transform(), true);
            _dragFromRect.Reset();
            if (panel->InstantReturnOnRelease()) {
                if (panel->Rect) panel->Rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
            } else {
                LumoTween::LocalMoveTo(panel->gameObject(), engine::Vector3(), 0.15f, EaseType::EaseOutQuad);
            }
            panel->ReturnToDrawer();
        } else if (panel) {
            // Its slot went while it was out: nothing would ever take it back.
            DestroyPanel(panel);
        }
        _dragFromRect.Reset();
    } else if (DragItem()) {
        // This panel was lifted but never left its slot, so it needs no new parent, just the way
        // back to the origin.
        if (panel) {
            LumoTween::LocalMoveTo(panel->gameObject(), engine::Vector3(), 0.15f, EaseType::EaseOutQuad);
            panel->ReturnToDrawer();
        }
        _touchedDrag = engine::Vector2();
    }
    // 3.
    _touching = false;
}

void InfiniteScroll::OnClick(const engine::PointerEventData& data) {
    engine::Log::Info("Click: " + data.position.ToString());
    // A pointer that moved by (12, 16) is exactly 20 from its press and still clicks. Taps during
    // a selection, or begun during one, are ignored.
    if ((data.position - _touchPosition).Magnitude() > kClickRadius || _busy || _busyAtPress) return;
    if (InfiniteScrollModule* panel = GetContainingModule(data.position)) SelectModule(panel, true);
}

// Throws the strip 12 or 16 times the last drag step. Unless FreeDrag is set, the distance is then
// adjusted so that the strip stops at a whole number of pitches.
void InfiniteScroll::SlideItems(float velocity) {
    const float d = velocity * (SelectCentered ? 12.0f : 16.0f);
    float final = d;
    float off = 0.0f;
    if (!FreeDrag && HorzSpacing > 0.0f) {
        const float c = Container ? Container->anchoredPosition().x : 0.0f;
        // With a pitch of 100, a strip at 30 and a speed of 20, d is 320 and the end would be 350.
        // The offset of 50 comes off, so the strip moves 270 and stops at 300.
        off = std::fmod(d + c, HorzSpacing);
        if (velocity >= 0.0f) {
            final = d - off;
            // After a weak throw the rounding can point backwards: from 30 with d 16 it gives -30.
            // One more pitch makes it 70, and the strip stops at 100.
            if (final <= 0.0f) final += HorzSpacing;
        } else {
            // fmod takes the sign of the sum: from 30 with d -320 the offset is -90, the distance
            // -330, and the strip stops at -300.
            final = d - off - HorzSpacing;
        }
    }
    engine::Log::Info("Release Velocity: " + Num(velocity) + "xDist: " + Num(d) + " currentOffset: " + Num(off) +
                      " finalDist: " + Num(final));
    // A speed of 50 takes 0.75 with SelectCentered and 2 without; the clamps keep the times within
    // 0.5 to 2 and 1 to 4.
    const float speed = std::fabs(velocity);
    const float time = SelectCentered ? engine::Mathf::Clamp(speed * 0.015f, 0.5f, 2.0f)
                                      : engine::Mathf::Clamp(speed * 0.04f, 1.0f, 4.0f);
    engine::Ref<InfiniteScroll> self(this);
    MoveStrip(final, time, SelectCentered ? EaseType::EaseOutCubic : EaseType::EaseOutExpo, [self] {
        if (self) self->EndTweenSelect();
    });
}

void InfiniteScroll::EndTweenSelect() {
    _tween.reset();
    if (!SelectCentered || !Container) return;
    const float c = Container->anchoredPosition().x;
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        if (!_slots[i] || std::fabs(c + _slots[i]->anchoredPosition().x) >= kCenteredSlack) continue;
        // The slot already stands at the centre, so no further slide is allowed.
        SelectModule(Panel(i), false);
        return;
    }
}

void InfiniteScroll::EndTweenSimple(Action endAction) {
    // Dropped first, so that a slide started by endAction is not thrown away.
    _tween.reset();
    if (endAction) endAction();
}

void InfiniteScroll::SelectModule(InfiniteScrollModule* panel, bool allowSlide) {
    if (panel == nullptr) return;
    // Unselect and Select run panel code that may destroy this panel, so it is held by a Ref and
    // tested again after each.
    engine::Ref<InfiniteScrollModule> chosen(panel);
    // 1.
    if (_selectedModule && (!_selectedItem || panel->Id() != _selectedItem->Id)) _selectedModule->Unselect();
    // 2.
    _busy = true;
    if (!chosen) {
        _busy = false;
        return;
    }
    // Both are set before Select, so whatever that call sets off already finds the new choice.
    _selectedModule = chosen;
    _selectedItem = chosen->BaseData;
    // 3.
    std::string failure;
    if (!chosen->Select(failure)) {
        // 4.
        engine::Log::Error("Exception Caught attempting to select Scroll Module. " + failure);
        _busy = false;
        if (_selectedModule) _selectedModule->Unselect();
        return;
    }
    if (CenterWhenSelected && allowSlide && _scrollActive && chosen) {
        engine::Ref<InfiniteScroll> self(this);
        // _busy stays set while the strip centres the choice, so clicks are ignored until the
        // slide's end action clears it.
        SlideSelectItems(chosen.Get(), [self] {
            if (self) self->_busy = false;
        });
        return;
    }
    // 5.
    _busy = false;
}

void InfiniteScroll::SlideSelectItems(InfiniteScrollModule* panel, Action onComplete) {
    engine::Log::Info("Centering Selection...");
    engine::RectTransform* slot = Slot(SlotOf(panel));
    const float c = Container ? Container->anchoredPosition().x : 0.0f;
    // A panel without a slot gives a distance of 0. The tween still runs, so onComplete still
    // comes.
    const float distance = slot ? -(slot->anchoredPosition().x + c) : 0.0f;
    MoveStrip(distance, 0.75f, EaseType::EaseOutQuart, std::move(onComplete));
}
