// Console commands of the sound and music managers.

#include <optional>
#include <ostream>
#include <string>

#include "content/audio/MusicId.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"

namespace {

// The member of exactly that name.
template <typename E>
std::optional<E> Named(const std::string& name) {
    // Names and Values run in parallel, so the index of the name is also that of the value. The
    // match is exact, including case.
    const auto& names = EnumMembers<E>::Names;
    for (size_t i = 0; i < std::size(names); ++i)
        if (names[i] == name) return EnumMembers<E>::Values[i];
    return std::nullopt;
}

// Registered while the program's statics are initialised; the constant exists only to make that
// call happen. The first function checks the arguments, where an empty result accepts them, and
// the second runs the command and explains a failure in why.
const bool kSound = engine::CommandTable::Add({
    "sound", "sound \"SOUNDID\"", "play a sound by its SoundId name and print its instance id",
    [](const engine::CommandArgs& args) {
        return engine::CommandTable::OneText(args).empty() ? std::string() : "sound needs one quoted SoundId name";
    },
    [](const engine::CommandArgs& args, engine::CommandContext& ctx, std::string& why) {
        SoundManager* sounds = Manager::SoundManager();
        if (sounds == nullptr) {
            why = "there is no sound manager";
            return false;
        }
        const auto sound = Named<SoundId>(args[0]);
        if (!sound) {
            why = "no SoundId is named " + args[0];
            return false;
        }
        // Asked before the attempt, so that the reason describes the state the request met and not
        // what the attempt or its end action left behind.
        const std::string cannot = sounds->WhyNotPlayable(*sound);
        const std::string id = sounds->PlaySound(*sound);
        if (id.empty()) {
            why = "the sound " + args[0] + " cannot play: " + (cannot.empty() ? std::string("it did not start") : cannot);
            return false;
        }
        ctx.out() << "sound " << args[0] << " -> \"" << id << "\"\n";
        // Flushed so that the answer appears at once, not when the buffer fills.
        ctx.out().flush();
        return true;
    },
    engine::HelpGroup::Look});

// Works like the sound command, but PlayMusic reports no result, so the output shows whatever
// track is current afterwards.
const bool kMusic = engine::CommandTable::Add({
    "music", "music \"MUSICID\"", "change the music track (default fade, no beat sync)",
    [](const engine::CommandArgs& args) {
        return engine::CommandTable::OneText(args).empty() ? std::string() : "music needs one quoted MusicId name";
    },
    [](const engine::CommandArgs& args, engine::CommandContext& ctx, std::string& why) {
        MusicManager* music = Manager::MusicManager();
        if (music == nullptr) {
            why = "there is no music manager";
            return false;
        }
        const auto track = Named<MusicId>(args[0]);
        if (!track) {
            why = "no MusicId is named " + args[0];
            return false;
        }
        music->PlayMusic(*track, music->DefaultFadeTime(), false);
        // When the request is refused this is still the former track's id; after None it is empty,
        // since StopMusic clears it.
        ctx.out() << "music " << args[0] << " -> \"" << music->SoundInstanceId() << "\"\n";
        ctx.out().flush();
        return true;
    },
    engine::HelpGroup::Look});

}  // namespace
