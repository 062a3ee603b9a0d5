/*
 * Treats a missing key like a changed version and stores the running version on both paths, so a
 * second launch of the same version takes neither clearing branch. The test is plain text
 * inequality, so going back to an older version counts as a change too.
 */
#include "core/startup/CacheCleaner.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

void CacheCleaner::Awake() {
    const std::string version = engine::Application::Version();
    if (!engine::PlayerPrefs::HasKey(Last_Engine_Version)) {
        ClearBundleCache();
        engine::Log::Info("Cleaned AB Cache. No key found.");
    } else {
        const std::string last = engine::PlayerPrefs::GetString(Last_Engine_Version);
        if (last != version) {
            ClearBundleCache();
            engine::Log::Info("Cleaned AB Cache. Last version: " + last);
        }
    }
    engine::PlayerPrefs::SetString(Last_Engine_Version, version);
}
