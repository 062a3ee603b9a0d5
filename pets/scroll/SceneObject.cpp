#include "pets/scroll/SceneObject.h"

void SceneObject::LoadSprites(std::function<void()> done) {
    if (done) done();
}
