// Makers of the `signal` command for the kinds whose payload is a painting record: the record
// comes from the active painting stack's inventory by id ("SelectColor" "39"); a sticker (or a
// line-art page, placed as one) may be given a screen position X Y, (0, 0) when left out, and
// `signal "SelectSticker" "ID"` places it as a drawer tap would.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/inventory/EffectItem.h"
#include "content/inventory/InvType.h"
#include "content/inventory/StampItem.h"
#include "content/inventory/StickerItem.h"
#include "content/tables/ColorsData.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/signals/SignalMakers.h"
#include "core/util/EnumUtils.h"
#include "engine/math/Vector2.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {

// Walks from the place manager to the active surface manager to its inventory, testing each link,
// so a missing one ends in null with why set. It runs afresh for each command because the active
// inventory can change between two of them.
ColoringAssets* ActiveInventory(std::string& why) {
    LocationManager* places = Manager::LocationManager();
    ::SurfaceManager* surfaces = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    ColoringAssets* assets = surfaces != nullptr ? surfaces->Assets.Get() : nullptr;
    if (assets == nullptr) why = "there is no painting inventory";
    return assets;
}

// Null has two causes: no active inventory, where why keeps the text ActiveInventory set, or no
// usable item under the id. An item that exists but is not a T also comes back null from the cast
// in GetItem, and so gets the same "has no" message.
template <class T>
std::shared_ptr<T> Find(InvType type, const std::string& id, std::string& why) {
    ColoringAssets* assets = ActiveInventory(why);
    if (assets == nullptr) return nullptr;
    std::shared_ptr<T> item = assets->GetItem<T>(type, id);
    if (!item) why = "the inventory has no " + std::string(EnumUtils::ToString(type)) + " \"" + id + "\"";
    return item;
}

// A sticker, or a line-art page (which is placed as a sticker).
std::shared_ptr<StickerItem> FindSticker(const std::string& id, std::string& why) {
    ColoringAssets* assets = ActiveInventory(why);
    if (assets == nullptr) return nullptr;
    std::shared_ptr<StickerItem> item = assets->GetItem<StickerItem>(InvType::Sticker, id);
    // Stickers are tried first, so an id present in both kinds gives the sticker.
    if (!item) item = assets->GetItem<StickerItem>(InvType::LineArt, id);
    if (!item) why = "the inventory has no sticker \"" + id + "\"";
    return item;
}

bool ReadNumber(const std::string& word, float& value) {
    char* end = nullptr;
    value = std::strtof(word.c_str(), &end);
    // strtof stops at the first character it cannot use, so the whole word counts only if end
    // reached its last character: "12.5" passes, while "12px" stops at "px" and fails, with value
    // already set to 12. An empty word would meet the end test, hence the separate check.
    return !word.empty() && end == word.c_str() + word.size();
}

// The kind, item class and inventory type are template arguments, so each instance is a plain
// function whose address can be registered below.
template <SignalType Kind, class T, InvType Type>
bool SendById(const std::vector<std::string>& words, std::string& why) {
    if (words.size() != 1) {
        why = "needs one id";
        return false;
    }
    std::shared_ptr<T> item = Find<T>(Type, words[0], why);
    if (!item) return false;
    // The local shared_ptr keeps the item alive until Send returns, even if a handler drops it
    // from the inventory.
    Signal::Send<Kind>(*item);
    return true;
}

// One word leaves the position at (0, 0) and three set it; two are refused, since X would come
// without Y.
bool SendSelectSticker(const std::vector<std::string>& words, std::string& why) {
    if (words.size() != 1 && words.size() != 3) {
        why = "needs an id, then optionally X Y";
        return false;
    }
    engine::Vector2 position(0.0f, 0.0f);
    // Numbers are read before the id is looked up, so a bad number is reported even when the id is
    // unknown too.
    if (words.size() == 3 && (!ReadNumber(words[1], position.x) || !ReadNumber(words[2], position.y))) {
        why = "X and Y must be numbers";
        return false;
    }
    std::shared_ptr<StickerItem> item = FindSticker(words[0], why);
    if (!item) return false;
    Signal::Send<SignalType::SelectSticker>(*item, position);
    return true;
}

bool SendDragSticker(const std::vector<std::string>& words, std::string& why) {
    if (words.size() != 1) {
        why = "needs one id";
        return false;
    }
    std::shared_ptr<StickerItem> item = FindSticker(words[0], why);
    if (!item) return false;
    Signal::Send<SignalType::DragSticker>(*item);
    return true;
}

// These constants exist for their initialisers, which register the makers during static
// initialisation. SelectColor and SelectStampColor look up the same colour entries and differ only
// in the signal sent.
const bool kColor = SignalMakers::Add(SignalType::SelectColor, "COLORID",
                                      &SendById<SignalType::SelectColor, SwatchData, InvType::Color>);
const bool kStampColor = SignalMakers::Add(SignalType::SelectStampColor, "COLORID",
                                           &SendById<SignalType::SelectStampColor, SwatchData, InvType::Color>);
const bool kStamp =
    SignalMakers::Add(SignalType::SelectStamp, "STAMPID", &SendById<SignalType::SelectStamp, StampItem, InvType::Stamp>);
const bool kSticker = SignalMakers::Add(SignalType::SelectSticker, "STICKERID [X Y]", &SendSelectSticker);
const bool kDragSticker = SignalMakers::Add(SignalType::DragSticker, "STICKERID", &SendDragSticker);
const bool kEffect = SignalMakers::Add(SignalType::SelectEffect, "EFFECTID",
                                       &SendById<SignalType::SelectEffect, EffectItem, InvType::Effect>);

}  // namespace
