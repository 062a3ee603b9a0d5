/*
 * Turns the list's callbacks on a page panel into calls on the picker and SelectSticker signals.
 * Touch clears the page's drag flag and Select sends the page; a drag goes through OnDrag, DragOut
 * and ReleaseDragOut, which measures where the finger holds the thumbnail before sending. The
 * placement travels inside the sticker item itself, so it has to be written before the signal goes
 * out. Initialize must come first, because it finds the picker that the other methods report to.
 */
#include "painting/coloring/LineArt_ScrollMod.h"

#include <algorithm>
#include <cmath>

#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "painting/coloring/LineArt_Ctrl.h"
#include "places/dialogs/DialogManager.h"

namespace {

const engine::Color kGrey(0.45f, 0.45f, 0.45f, 1.0f);
const engine::Color kGreen(0.1f, 0.65f, 0.2f, 1.0f);
const engine::Color kRed(0.85f, 0.15f, 0.15f, 1.0f);
// The accessors below return references, so the empty result needs a string that outlives the
// call.
const std::string kNone;

void Play(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

float Fraction(float local, float size) {
    // Written as a negation so that NaN is caught along with zero and negative sizes, before the
    // division.
    if (!(size > 0.0f)) return 0.0f;
    const float f = std::clamp(std::fabs(local) / size, 0.0f, 1.0f);
    return local < 0.0f ? -f : f;
}

}  // namespace

const std::string& LineArt_ScrollMod::Group() const { return _data ? _data->Group : kNone; }
const std::string& LineArt_ScrollMod::Item() const { return _data ? _data->StickerId : kNone; }
const std::string& LineArt_ScrollMod::ScrollId() const { return _data ? _data->Id : kNone; }

engine::Vector2 LineArt_ScrollMod::OffsetFraction(const engine::Vector2& local, const engine::Vector2& size) {
    return engine::Vector2(Fraction(local.x, size.x), Fraction(local.y, size.y));
}

void LineArt_ScrollMod::SetNameColor(const engine::Color& color) {
    if (PageName) PageName->SetColor(color);
}

// The camera of the canvas above the screen comes first, then the dialogs' default one. The result
// can still be null.
engine::Camera* LineArt_ScrollMod::CanvasCamera() const {
    const engine::Canvas* canvas = Parent ? Parent->GetComponentInParent<engine::Canvas>(true) : nullptr;
    if (canvas != nullptr && canvas->worldCamera() != nullptr) return canvas->worldCamera();
    const DialogManager* dialogs = Manager::DialogManager();
    return dialogs != nullptr ? dialogs->DefaultUICamera() : nullptr;
}

void LineArt_ScrollMod::Initialize() {
    // A Parent of another type also gives null; the panel then works on but has no picker to
    // report to.
    _myController = Parent ? dynamic_cast<LineArt_Ctrl*>(Parent.Get()) : nullptr;
    _isOut = false;
}

void LineArt_ScrollMod::Touch() {
    // A tap is placed at the page's default place; only a drop uses the drop point.
    if (_data) _data->DragOut = false;
}

void LineArt_ScrollMod::SetData(const InfiniteScrollModule::Item& item) {
    _data = BindAs<StickerItem>(item, "Error: Could not convert data to StickerItem.");
    // After a failed bind the panel holds no page: the accessors return empty strings and Select
    // sends no signal.
    if (!_data) return;
    if (PageThumb) PageThumb->SetSprite(_data->Sticker);
    if (PageName) PageName->SetText("Page: " + _data->Id + " - " + _data->AssetId);
}

bool LineArt_ScrollMod::Select(std::string&) {
    engine::Log::Info("Page Selected");
    _selected = true;
    SetNameColor(kGreen);
    // The picker is told before the signal goes out, so a listener that asks it for SelectedItem()
    // already gets this panel.
    if (LineArt_Ctrl* screen = _myController.Get()) screen->SelectItem(this);
    if (_data) Signal::Send<SignalType::SelectSticker>(*_data, engine::Vector2(0.0f, 0.0f));
    Play(SoundId::General_Button_Press);
    return true;
}

void LineArt_ScrollMod::Unselect() {
    // The picker holds a single selection, so a panel that is not selected must not go on and
    // clear another panel's, nor play the release sound.
    if (!_selected) return;
    _selected = false;
    SetNameColor(kGrey);
    if (LineArt_Ctrl* screen = _myController.Get()) screen->UnselectSelectedItem();
    Play(SoundId::General_Button_Release);
}

void LineArt_ScrollMod::Reset() {
    InfiniteScrollModule::Reset();
    SetNameColor(kGrey);
}

void LineArt_ScrollMod::Focus() {
    // A selected page keeps its green name and is not reported as focused.
    if (_selected) return;
    engine::Log::Info("Focused on: " + (_data ? _data->AssetId : std::string()));
    if (LineArt_Ctrl* screen = _myController.Get()) {
        screen->FocusOnItem(this);
        SetNameColor(kRed);
    }
}

// Losing focus ends a selection as well, without the sound that Unselect plays, so the grey name
// is right in both cases.
void LineArt_ScrollMod::Unfocus() {
    SetNameColor(kGrey);
    LineArt_Ctrl* screen = _myController.Get();
    if (screen != nullptr) screen->UnfocusPage();
    if (_selected) {
        if (screen != nullptr) screen->UnselectSelectedItem();
        _selected = false;
    }
}

void LineArt_ScrollMod::DragOut() {
    // Not selected: only a drop hands the page over.
    engine::Log::Info("Drag out Sticker: " + Item() + " Id: " + ScrollId());
    if (LineArt_Ctrl* screen = _myController.Get()) screen->DragOutLineArt(this);
    _isOut = true;
}

void LineArt_ScrollMod::OnDrag(const engine::Vector3& pos, const engine::Vector3&) {
    // Sounds once per drag: the flag raised on the next line holds it back on later calls until
    // ReleaseDragOut lowers it.
    if (!_isDraging) Play(SoundId::General_Button_Press);
    _isDraging = true;
    // Inside the list this method leaves the panel's position alone; DragOut has to set _isOut
    // first.
    if (!_isOut) return;
    // Out of the list the panel hangs under the screen's root: it sits exactly under the finger.
    const engine::Canvas* canvas = Parent ? Parent->GetComponentInParent<engine::Canvas>(true) : nullptr;
    const engine::RectTransform* space = canvas != nullptr ? engine::RectTransform::Of(canvas->transform()) : nullptr;
    engine::Vector2 local;
    // If the conversion fails, the panel keeps its last position.
    if (space != nullptr &&
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(space, engine::Vector2(pos.x, pos.y), CanvasCamera(), local))
        transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
}

void LineArt_ScrollMod::ReleaseDragOut(const engine::Vector2& pos) {
    engine::Vector2 local;
    engine::Vector2 size;
    if (engine::RectTransform* thumb = PageThumb ? PageThumb->rectTransform() : nullptr) {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(thumb, pos, CanvasCamera(), local);
        size = engine::Vector2(thumb->rect().width, thumb->rect().height);
    }
    // Held at (65, -50) on a thumbnail of 260 by 200, the page gets the fractions (0.25, -0.25),
    // which do not depend on the size it is later drawn at.
    const engine::Vector2 f = OffsetFraction(local, size);
    if (_data) {
        // Both fields precede the signal because its listeners receive this same item. DragOut
        // stays true on it until Touch clears it.
        _data->DragOut = true;
        _data->DragOffset = engine::Vector3(f.x, f.y, 0.0f);
        Signal::Send<SignalType::SelectSticker>(*_data, pos);
    }
    if (LineArt_Ctrl* screen = _myController.Get()) screen->SelectItem(this);
    _isOut = false;
    Play(SoundId::General_Button_Release);
    _isDraging = false;
}

void LineArt_ScrollMod::SetDivider(bool active, bool) {
    if (!Divider) return;
    Divider->SetActive(active);
    // Only switching on sets positions: the thumbnail goes to its anchor point and the divider 240
    // to the right, which with centred anchors is 90 beyond the edge of a panel 300 wide.
    // Switching off leaves both where they are.
    if (!active) return;
    if (engine::RectTransform* thumb = PageThumb ? PageThumb->rectTransform() : nullptr)
        thumb->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    if (auto* rect = engine::RectTransform::Of(Divider->transform())) rect->SetAnchoredPosition(engine::Vector2(240.0f, 0.0f));
}
