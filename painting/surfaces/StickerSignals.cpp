// Makers of the `signal` command for the kinds whose payload is a sticker item: the item's id in
// the active stack's inventory (stickers, then line art), then an optional screen position X Y,
// (0, 0) when left out. `signal "SelectSticker" "ID"` places it as a drawer tap would.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "content/inventory/StickerItem.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/signals/SignalMakers.h"
#include "engine/math/Vector2.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {

// The whole word has to be used up, so "12px" fails. An empty word would also leave end at the
// terminator, hence its separate test. The value is written even on failure.
bool ReadNumber(const std::string& word, float& value) {
    char* end = nullptr;
    value = std::strtof(word.c_str(), &end);
    return !word.empty() && end != nullptr && *end == '\0';
}

// Each failure returns null with its reason in why. With a lone id the position is left as the
// caller set it.
std::shared_ptr<StickerItem> FindItem(const std::vector<std::string>& words, engine::Vector2& position,
                                      std::string& why) {
    if (words.size() != 1 && words.size() != 3) {
        why = "needs a sticker id, optionally followed by X Y";
        return nullptr;
    }
    if (words.size() == 3 && (!ReadNumber(words[1], position.x) || !ReadNumber(words[2], position.y))) {
        why = "the position \"" + words[1] + " " + words[2] + "\" is not two numbers";
        return nullptr;
    }
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* manager = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    ColoringAssets* assets = manager != nullptr ? manager->Assets.Get() : nullptr;
    if (assets == nullptr) {
        why = "there is no painting stack with an inventory";
        return nullptr;
    }
    // Stickers are searched first, so an id found in both lists gives the sticker.
    std::shared_ptr<StickerItem> item = assets->GetItem<StickerItem>(InvType::Sticker, words[0]);
    if (item == nullptr) item = assets->GetItem<StickerItem>(InvType::LineArt, words[0]);
    if (item == nullptr) why = "the inventory has no sticker \"" + words[0] + "\"";
    return item;
}

// The local shared pointer keeps the item alive while listeners use the reference. StickerSurface
// heeds the position only for items with DragOut set; others go to its fixed spot.
bool SendSelect(const std::vector<std::string>& words, std::string& why) {
    engine::Vector2 position;
    std::shared_ptr<StickerItem> item = FindItem(words, position, why);
    if (item == nullptr) return false;
    Signal::Send<SignalType::SelectSticker>(*item, position);
    return true;
}

// FindItem accepts and checks X Y here too, but this signal carries the item alone.
bool SendDrag(const std::vector<std::string>& words, std::string& why) {
    engine::Vector2 position;
    std::shared_ptr<StickerItem> item = FindItem(words, position, why);
    if (item == nullptr) return false;
    Signal::Send<SignalType::DragSticker>(*item);
    return true;
}

// Initialising these constants is what registers the two makers. The order of such initialisation
// between source files is not fixed, so nothing here should lean on another file's globals.
const bool kSelectSticker = SignalMakers::Add(SignalType::SelectSticker, "STICKERID [X Y]", &SendSelect);
const bool kDragSticker = SignalMakers::Add(SignalType::DragSticker, "STICKERID", &SendDrag);

}  // namespace
