/*
 * Ties a module to its screen and later takes it down, around the subclass hooks Initialize and
 * Terminate.
 */
#include "places/dialogs/DialogModule.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"

void DialogModule::InitializeBase(const std::string& name, DialogController* parent, const engine::Vector2& pos) {
    Parent = parent;
    Name = name;
    gameObject()->SetName(name);
    Rect = engine::RectTransform::Of(transform());
    if (Rect) Rect->SetAnchoredPosition(pos);
    // Runs last, so the hook can already use Parent, Name and Rect.
    Initialize();
}

void DialogModule::TerminateBase() {
    Terminate();
    Destroy(gameObject());
}
