/*
 * Delegates to RegisterMainScene, which registers the "Main" scene together with its builder.
 */
#include "core/startup/AppScenes.h"

#include "core/startup/MainScene.h"

void RegisterAppScenes() { RegisterMainScene(); }
