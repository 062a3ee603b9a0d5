#pragma once
// The core scene "Main": the entry point, the start-up director and the managers.

#include <string>
#include <vector>

// Registers the builder of "Main" with the scene manager.
void RegisterMainScene();

// The managers the start-up initialises, in its order.
std::vector<std::string> StartupManagerNames();
