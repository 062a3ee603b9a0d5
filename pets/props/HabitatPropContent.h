#pragma once
// The habitat tiles' prop content: on the beach the coconut tree ("CoconutTree", two drop
// points, three taps), a puddle ("Puddle") and an inner tube ("InnerTube") over water; on the
// savanna the mud area ("MudArea") and the ant mound ("AntMound"); in the house the lamp switch
// ("LampSwitch"). Each builder puts its objects under the tile, at positions local to it; the
// scroll scene takes the scene objects when it starts or on their first frame. The habitat's
// tiles "Habitat_Beach", "Habitat_Safari" and "Habitat_House" run them as they are built.

namespace engine {
class Transform;
}

class HabitatPropContent {
public:
    static void BuildBeach(engine::Transform* tile);
    static void BuildSavanna(engine::Transform* tile);
    static void BuildHouse(engine::Transform* tile);
};
