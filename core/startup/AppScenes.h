#pragma once
// Registers every scene of the app with the scene manager.
void RegisterAppScenes();
