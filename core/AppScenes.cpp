/*
 * Hands scene registration on to the main scene's own function.
 */
#include "core/AppScenes.h"

#include "core/MainScene.h"

void RegisterAppScenes() { RegisterMainScene(); }
