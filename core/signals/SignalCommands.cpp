// The console command `signal "KIND" [ARG ...]`: sends one signal of the bus as a screen would.
// Kinds without payload take no words, kinds with one text take that text; other payloads come
// from the makers modules register (SignalMakers).

#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/signals/Signal.h"
#include "core/signals/SignalMakers.h"
#include "engine/console/CommandTable.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;
using engine::CommandTable;
using PlainSend = bool (*)(const std::vector<std::string>&, std::string&);

// Sends a kind whose payload is none or one text; other kinds answer that they need a maker.
template <int I>
bool SendPlain(const std::vector<std::string>& words, std::string& why) {
    constexpr SignalType kind = static_cast<SignalType>(I);
    using Args = typename SignalShape<kind>::Args;
    const std::string name = SignalTypeName(kind);
    // Each branch is compiled only for kinds of its shape; the typed Send calls would not compile
    // for the others.
    if constexpr (std::is_same_v<Args, SignalArgs<>>) {
        if (!words.empty()) {
            why = name + " takes no argument";
            return false;
        }
        Signal::Send<kind>();
        return true;
    } else if constexpr (std::is_same_v<Args, SignalArgs<std::string>>) {
        if (words.size() != 1) {
            why = name + " takes one text";
            return false;
        }
        Signal::Send<kind>(words[0]);
        return true;
    } else if constexpr (std::is_same_v<Args, NoSignalShape>) {
        why = name + " is never sent";
        return false;
    } else {
        why = "no maker is registered for the payload of " + name;
        return false;
    }
}

// Entry i of the table sends the kind with value i, so the kinds must run from 0 to
// SignalTypeCount - 1 without gaps: index 18 holds SendPlain<18>, which sends SelectBrush.
template <int... I>
constexpr std::array<PlainSend, sizeof...(I)> PlainSenders(std::integer_sequence<int, I...>) {
    return {&SendPlain<I>...};
}

constexpr auto kPlain = PlainSenders(std::make_integer_sequence<int, SignalTypeCount>());

// The match is exact, case included, and kind is written only on success. Only values below
// SignalTypeCount are tried, so a found kind is a valid index into kPlain.
bool FindKind(const std::string& name, SignalType& kind) {
    for (int i = 0; i < SignalTypeCount; ++i) {
        if (SignalTypeName(static_cast<SignalType>(i)) == name) {
            kind = static_cast<SignalType>(i);
            return true;
        }
    }
    return false;
}

// Checks the form only; an unknown kind name passes here and is refused when the command runs.
std::string SignalCheck(const CommandArgs& args) {
    if (args.empty() || !args.quoted(0)) return "needs the kind's name in quotes, then its arguments";
    return "";
}

const bool kSignal = CommandTable::Add({
    "signal", "signal \"KIND\" [ARG ...]",
    "send one signal of the bus by its kind's name (a ToolType member, a text, or what its maker reads)",
    SignalCheck,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        SignalType kind{};
        if (!FindKind(args[0], kind)) {
            why = "there is no signal kind \"" + args[0] + "\"";
            return false;
        }
        std::vector<std::string> words;
        // Starts at 1 to leave out the kind's name: "SelectBrush" "crayon" gives the single word
        // crayon.
        for (size_t i = 1; i < args.size(); ++i) words.push_back(args[i]);
        // A maker takes precedence over the plain sender, even for a kind without payload.
        if (const SignalMakers::Entry* maker = SignalMakers::Find(kind)) {
            if (maker->send(words, why)) return true;
            // With the usage "TOOL (a ToolType member)" and the reason "no such tool", the message
            // reads: SelectColoringTool TOOL (a ToolType member): no such tool.
            why = SignalTypeName(kind) + " " + maker->usage + ": " + why;
            return false;
        }
        return kPlain[static_cast<size_t>(kind)](words, why);
    },
    engine::HelpGroup::Run});

}  // namespace
