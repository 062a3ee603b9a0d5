#pragma once
// The core scene "Main": the entry point, the start-up director and the managers.

// Registers the builder of "Main" with the scene manager.
void RegisterMainScene();
