/*
 * Builds a sticker's object tree in code and derives all its geometry from the size of the root
 * rect. Build only wires the hierarchy; InitSticker has to follow, as it supplies the sprite, the
 * aspect and the first size. Every size change here sets the root rect and then runs SetScales,
 * which recomputes the two radii read by the touch tests and fits the core, border, handles and
 * pictures to them.
 */
#include "painting/surfaces/Sticker.h"

#include <cmath>
#include <vector>

#include "content/inventory/StickerItem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kBorderMargin = 75.0f;
constexpr float kHandleShare = 0.3f;
constexpr float kHandleBase = 25.0f;
constexpr int kStickerSortingOrder = 10;

constexpr int kRingPixels = 256;
constexpr float kRingThickness = 3.0f;  // pixels of the ring's picture
constexpr int kDiscPixels = 32;
const engine::Color kControlColor(0.2f, 0.55f, 0.95f, 1.0f);

// A ring (or, with no hole, a disc) of the control colour on clear pixels, as a centred sprite.
std::shared_ptr<engine::Sprite> RoundSprite(int pixels, float thickness, const char* name) {
    auto texture = engine::Texture2D::Create(pixels, pixels, name);
    if (texture == nullptr) return nullptr;
    const float outer = pixels / 2.0f;
    // A thickness of 0 makes the inner radius -1, below any distance, so the disc is filled to its
    // centre; 256 pixels with thickness 3 give a band from 125 to 128.
    const float inner = thickness > 0.0f ? outer - thickness : -1.0f;
    std::vector<engine::Color> colors(static_cast<size_t>(pixels) * pixels, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            // The half pixel measures from pixel centres, which keeps the circle symmetric: of 32
            // columns, the first and the last are both 15.5 from the middle.
            const float d = std::hypot(x + 0.5f - outer, y + 0.5f - outer);
            if (d <= outer && d >= inner) colors[static_cast<size_t>(y) * pixels + x] = kControlColor;
        }
    texture->SetPixels(colors);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(pixels), static_cast<float>(pixels)),
                                  engine::Vector2(0.5f, 0.5f), 100.0f, name);
}

// Scales a round picture's renderer so it spans the rect's width.
void Fit(engine::SpriteRenderer* renderer, float width) {
    const std::shared_ptr<engine::Sprite>& sprite = renderer != nullptr ? renderer->sprite() : nullptr;
    if (!sprite || sprite->rect().width <= 0.0f) return;
    // Unscaled, the sprite is its pixels over its pixels per unit wide: 256 pixels at 100 per unit
    // span 2.56, so a width of 200 needs a scale of 78.125.
    const float scale = width * sprite->pixelsPerUnit() / sprite->rect().width;
    renderer->transform()->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
}

// The renderer sits on a child of its own, so the scale Fit gives it does not stretch the owner or
// the owner's other children. It is drawn one order above the sticker's picture.
engine::SpriteRenderer* Picture(engine::RectTransform* owner, std::shared_ptr<engine::Sprite> sprite) {
    engine::RectTransform* holder = engine::RectTransform::Create("Picture", owner);
    holder->SetAnchoredPosition(engine::Vector2());
    auto* renderer = holder->gameObject()->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(kStickerSortingOrder + 1);
    return renderer;
}

engine::RectTransform* Part(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(engine::Vector2());
    return rect;
}
}  // namespace

// Image and Controls both hang under StickerRot, so turning that part carries the handles along
// with the picture, while Core stays on the root and keeps its angle.
Sticker* Sticker::Build(engine::Transform* parent, const std::string& name) {
    engine::RectTransform* root = Part(name.c_str(), parent);
    auto* sticker = root->gameObject()->AddComponent<Sticker>();
    sticker->StickerRect = root;
    sticker->Core = Part("Core", root);
    engine::RectTransform* rot = Part("StickerRot", root);
    sticker->StickerRot = rot;
    engine::RectTransform* image = Part("Image", rot);
    sticker->StickerImage = image->gameObject()->AddComponent<engine::SpriteRenderer>();
    sticker->StickerImage->SetSortingOrder(kStickerSortingOrder);
    engine::RectTransform* controls = Part("Controls", rot);
    sticker->StickerControls = controls->gameObject();
    sticker->Border = Part("Border", controls);
    engine::RectTransform* handles = Part("HandleContainer", controls);
    sticker->HandleContainer = handles;
    handles->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -45.0f));
    sticker->_ring = Picture(handles, RoundSprite(kRingPixels, kRingThickness, "StickerRing"));
    // One disc sprite is shared by the four handles.
    std::shared_ptr<engine::Sprite> disc = RoundSprite(kDiscPixels, 0.0f, "StickerHandle");
    // One handle on each side's middle; the ring at -45 degrees puts them on the diagonals.
    const engine::Vector2 anchors[] = {{0.5f, 1.0f}, {1.0f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.5f}};
    for (const engine::Vector2& anchor : anchors) {
        engine::RectTransform* handle = engine::RectTransform::Create("Handle", handles);
        handle->SetAnchorMin(anchor);
        handle->SetAnchorMax(anchor);
        handle->SetAnchoredPosition(engine::Vector2());
        sticker->_handlePictures.emplace_back(Picture(handle, disc));
        sticker->Handles.emplace_back(handle);
    }
    return sticker;
}

// The aspect is width over height: a 200 x 100 sprite with a start size of 150 gives a rect of 300
// x 150. Without an item, or with a sprite of no height, the aspect is 1 and the rect is square.
void Sticker::InitSticker(std::shared_ptr<::StickerItem> item, const std::string& guid, float startSize) {
    StickerItem = std::move(item);
    StickerGuid = guid;
    std::shared_ptr<engine::Sprite> sprite = StickerItem ? StickerItem->Sticker : nullptr;
    if (engine::SpriteRenderer* image = StickerImage.Get()) image->SetSprite(sprite);
    aspect = 1.0f;
    if (sprite && sprite->rect().height > 0.0f) aspect = sprite->rect().width / sprite->rect().height;
    if (engine::RectTransform* rect = StickerRect.Get())
        rect->SetSizeDelta(engine::Vector2(aspect * startSize, startSize));
    // Has to come after the new size is set, since the radii are read back from the rect.
    SetScales();
}

// The argument is a size in rect units, not a factor: with an aspect of 2, a y of 100 gives 200 x
// 100 whatever x is.
void Sticker::SetScale(const engine::Vector2& scale) {
    if (engine::RectTransform* rect = StickerRect.Get()) rect->SetSizeDelta(engine::Vector2(scale.y * aspect, scale.y));
    SetScales();
}

void Sticker::SetScales() {
    const engine::Vector2 size = Size();
    // The radius reaches the rect's corners: 300 x 400 gives r = 250 and a border radius of 2 x
    // 250 + 75 = 575.
    const float r = std::sqrt(size.x * size.x / 4.0f + size.y * size.y / 4.0f);
    _selectableRad = r;
    _borderRad = 2.0f * r + kBorderMargin;
    if (engine::RectTransform* core = Core.Get()) core->SetSizeDelta(engine::Vector2(2.0f * r, 2.0f * r));
    if (engine::RectTransform* handles = HandleContainer.Get())
        handles->SetSizeDelta(engine::Vector2(2.0f * r, 2.0f * r));
    if (engine::RectTransform* border = Border.Get())
        border->SetSizeDelta(engine::Vector2(2.0f * _borderRad, 2.0f * _borderRad));
    // Handles grow more slowly than the sticker, and the fixed part keeps them large enough on
    // small ones: r = 250 gives 100, r = 50 gives 40.
    const float side = kHandleShare * r + kHandleBase;
    for (const engine::Ref<engine::RectTransform>& handle : Handles)
        if (engine::RectTransform* h = handle.Get()) h->SetSizeDelta(engine::Vector2(side, side));
    Fit(_ring.Get(), 2.0f * r);
    for (const engine::Ref<engine::SpriteRenderer>& picture : _handlePictures) Fit(picture.Get(), side);
    // The picture fills the rect: a sprite is drawn at its pixels over its pixels per unit.
    if (engine::SpriteRenderer* image = StickerImage.Get()) {
        const std::shared_ptr<engine::Sprite>& sprite = image->sprite();
        if (sprite && sprite->rect().width > 0.0f && sprite->rect().height > 0.0f) {
            const float ppu = sprite->pixelsPerUnit();
            // Each axis has its own factor, so the picture fills the rect even where the
            // proportions differ.
            image->transform()->SetLocalScale(
                engine::Vector3(size.x * ppu / sprite->rect().width, size.y * ppu / sprite->rect().height, 1.0f));
        }
    }
}

// The core is a circle through the corners, so it also takes points beside the picture: on a 300 x
// 400 sticker (240, 0) is inside, though the picture ends at x = 150.
bool Sticker::IsPointInCore(const engine::Vector2& point) const { return point.Magnitude() <= _selectableRad; }

// The whole band around the core counts, not just the four discs. The inner edge is excluded
// because it belongs to the core, so no point passes both tests.
bool Sticker::IsPointInHandle(const engine::Vector2& point) const {
    const float d = point.Magnitude();
    return _selectableRad < d && d <= _borderRad;
}

engine::Vector2 Sticker::Size() const {
    const engine::RectTransform* rect = StickerRect.Get();
    return rect != nullptr ? rect->rect().Size() : engine::Vector2();
}

// StickerSurface::DeselectSticker takes this as the mark of a selected sticker and does nothing
// while it is false.
bool Sticker::ControlsShown() const {
    const engine::GameObject* controls = StickerControls.Get();
    return controls != nullptr && controls->activeSelf();
}

void Sticker::ShowControls(bool shown) {
    if (engine::GameObject* controls = StickerControls.Get()) controls->SetActive(shown);
}
