// Wires the pet focus screen's where-to-buy to the parents' area: shown on "DefaultCanvas" and,
// once entered, scrolled to its shop section.

#include <functional>
#include <utility>

#include "collection/shelf/InventoryPetFocus_Ctrl.h"
#include "core/managers/Manager.h"
#include "engine/core/Routine.h"
#include "hub/parents/Parents_Ctrl.h"
#include "places/dialogs/DialogManager.h"

namespace {

// The callback is taken by value, so the coroutine owns it across the suspension below; a
// reference could dangle by then. Without a dialog manager the routine ends and never calls it.
engine::Routine ShowParentsShop(std::function<void()> entered) {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) co_return;
    co_await dialogs->ShowAsync<Parents_Ctrl>(DialogManager::kDefaultCanvasId, nullptr,
                                              [entered = std::move(entered)](AsyncResult result) {
                                                  // Any other result skips both the scrolling and the
                                                  // caller's callback.
                                                  if (result != AsyncResult::Succeeded) return;
                                                  // The manager is fetched again here instead of
                                                  // captured, so no pointer from before the wait is
                                                  // used.
                                                  if (DialogManager* manager = Manager::DialogManager())
                                                      if (Parents_Ctrl* parents = manager->GetDialog<Parents_Ctrl>())
                                                          parents->HandleGoToShop();
                                                  // Runs after the scroll, and also when the dialog
                                                  // was not found above.
                                                  if (entered) entered();
                                              });
}

const bool kParentsShopWired = [] {
    InventoryPetFocus_Ctrl::SetParentsShop(&ShowParentsShop);
    return true;
}();

}  // namespace
