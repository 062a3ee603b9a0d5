#pragma once
// The start-up's manager groups of the core scene "Main", by manager object name: the
// start-up (core/startup/MainScene.cpp) builds its sequences from them, and each layer's app
// test kit builds the same groups over the managers it has. Names of every layer, as text only,
// and the settings of the core layer's managers that the start-up gives them.

#include <vector>

class InputManager;

class MainSequence {
public:
    struct Group {
        const char* Name;
        std::vector<const char*> Managers;  // manager object names, started in this order
    };

    // Initialisation groups, run in this order.
    static const std::vector<Group>& InitializationGroups();
    // Activation groups, run in this order; every other registered manager is activated last, in
    // the group "Left Overs".
    static const std::vector<Group>& ActivationGroups();

    // The start-up's touch thresholds: pixels on the 2048 x 1536 reference screen, seconds of
    // game time, degrees.
    static void SetUpInput(InputManager* input);
};
