#pragma once
// The model source the sound manager's pool is cloned from, as the start-up makes it: flat, full
// volume; positioned items fade out along the custom curve towards their maximum distance. The
// start-up and the content layer's test kit both make it here.

class SoundManager;

class SoundPoolSource {
public:
    // Makes "TemplateSource" under the manager and hands it and the fall-off curve over.
    static void SetUp(SoundManager* sound);
};
