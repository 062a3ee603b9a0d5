#pragma once
// The set-up data handed to PetViewer_Ctrl before it is shown: the name of the shown pet's slot
// and its mesh renderer (the screen only stores the renderer).

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "places/dialogs/DialogSetUpData.h"

class PetViewSetUp : public DialogSetUpData {
public:
    std::string PetId;
    engine::Ref<engine::Renderer> PetMesh;
};
