#include "pets/builder/PetBuilder.h"

engine::Routine PetBuilder::Initialize() {
    co_await engine::NextFrame();
}
