#include "pets/live/PetController.h"

void PetController::SetData(PetData data) { _data = std::move(data); }
