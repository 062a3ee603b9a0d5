#pragma once
// The colouring pages and the art save history. For now it only takes part in start-up.

#include "core/managers/ManagerBase.h"

class ArtOrganizer : public ManagerBase {
public:
    engine::Routine Initialize() override;
};
