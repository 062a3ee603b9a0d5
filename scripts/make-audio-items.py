#!/usr/bin/env python3
"""Writes one audio item (assets/Audio/<label>/<name>.json) for every sound that a bundle of
assets/Data/AudioData.json lists, under the bundle's label, and lists them in
assets/manifest.json (kind "audioitem"). Each item uses clips that scripts/make-sounds.sh makes
in assets/Audio/Clips; run that script, which ends by running this one."""

import json
import os
import shutil
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
CLIPS = "Audio/Clips"
SIZES = {"Small", "Medium", "Large", "ExtraLarge"}

# The generic pet sounds, voiced as a medium pet.
PET_VOICES = {
    "Pet_Awake": "Investigate", "Pet_EatAnticipation": "Eat_Anticipation", "Pet_EatBite": "Eat_BiteAt",
    "Pet_EatChew": "Eat_Chew", "Pet_EatReactDisgust": "Disgust", "Pet_EatReactEnjoy": "Enjoy",
    "Pet_EatReactMeh": "Meh", "Pet_GroomCelebrate": "Groom_Celebrate", "Pet_GroomDry": "Groom_Shake",
    "Pet_GroomRinse": "Groom_Rinse", "Pet_GroomScrub": "Groom_Scrub", "Pet_GroomShake": "Groom_Shake",
    "Pet_Happy": "Happy", "Pet_HappyShort": "React", "Pet_IdleBreak01": "Meh", "Pet_IdleBreak02": "ThoughtBubble",
    "Pet_Investigate": "Investigate", "Pet_Jump": "PickMe", "Pet_PickMe": "PickMe", "Pet_React": "React",
    "Pet_RequestBubble": "ThoughtBubble", "Pet_RequestBubbleDone": "Happy", "Pet_Sleep": "Groom_Paint_Low",
    "Pet_Reveal": "PickMe",
}

# Sounds with a clip of their own choice: name -> (clips, clip type, loop, volume).
CHOSEN = {
    "General_Button_Press": (["Press"], 0, False, 1.0),
    "General_Button_Release": (["Release"], 0, False, 1.0),
    "General_Incorrect": (["Incorrect"], 0, False, 0.9),
    "General_LoadingOpen": (["LoadingOpen"], 0, False, 0.9),
    "General_ObjectDrop": (["Drop"], 0, False, 0.9),
    "General_Object_Drop": (["Drop"], 0, False, 0.9),
    "General_ObjectiveComplete": (["ObjectiveComplete"], 0, False, 0.9),
    "General_ObjectPickUp": (["PickUp"], 0, False, 0.9),
    "General_Object_Pick_Up": (["PickUp"], 0, False, 0.9),
    "General_ObjectStack": (["Stack"], 0, False, 0.9),
    "General_Object_Stack": (["Stack"], 0, False, 0.9),
    "General_Award_Pet": (["AwardPet"], 0, False, 1.0),
    "General_Award_Points": (["Coin"], 0, False, 1.0),
    "General_Logo_Sequence": (["Logo"], 0, False, 1.0),
    "General_UI_Spawn": (["Spawn"], 0, False, 0.9),
    "General_Purple_Burst": (["Burst"], 0, False, 0.9),
    "General_UI_Swish": (["Swish", "SwishSoft"], 1, False, 0.9),
    "General_Section_Select": (["Select"], 0, False, 0.9),
    "CaveRace_Music_Gameplay": (["Tune_GameUpbeat"], 0, True, 0.7),
    "CaveRace_Music_ScoreScreen": (["Tune_Arcade"], 0, True, 0.7),
    # A first part once, then one of two loops.
    "Lobby_Ambient_Mix_Loop": (["AmbientIntro", "AmbientA", "AmbientB"], 3, False, 0.6),
    "Checkup_Grab_1": (["PickUp", "Swish", "Click"], 2, False, 0.9),
    "Coloring_BoxOpen": (["Door"], 0, False, 0.9),
    "Coloring_BoxClose": (["Door"], 0, False, 0.9),
    "Coloring_ChangeTool": (["Select"], 0, False, 0.9),
}

# The first rule whose word the lower-case name holds picks the clip: (words, clip, loop).
RULES = [
    (["heartbeat"], "HeartbeatLoop", None),
    (["scan"], "ScanLoop", None),
    (["fan_loop", "machine"], "MachineLoop", True),
    (["spray_loop", "rinsespray_loop", "sight_test_tool_loop"], "SprayLoop", True),
    (["soap", "fountain_loop"], "BubbleLoop", None),
    (["ambient", "ambience", "_loop"], "AmbientLoop", True),
    (["incorrect", "wrong"], "Incorrect", False),
    (["fan", "hairdryer", "truck", "train", "clippers", "buffer", "rolling", "spin", "marker", "scraping"], "Whir", False),
    (["splash", "puke", "mud", "flush", "waterfall"], "Splash", False),
    (["spray", "perfume", "rinse", "faucet", "water", "drip", "fill", "bubble", "melt", "vent"], "Water", False),
    (["scrub", "brush", "rub", "sand", "dig", "grass", "burrow", "termite"], "Scrub", False),
    (["snow", "slid", "downhill", "skid"], "Slide", False),
    (["ice", "crack", "break", "chip"], "Crack", False),
    (["door", "box", "clamshell", "chest", "treasure", "castle"], "Door", False),
    (["jump", "spring", "bounce", "squeak", "innertube"], "Boing", False),
    (["fall", "drop", "land", "put_on", "compress", "poop", "coconut"], "Thud", False),
    (["volcano", "cannon_fire", "confetti", "shotout", "burst"], "Burst", False),
    (["hit", "bonk", "damage", "mole", "yeti", "bats", "tentacle"], "Bonk", False),
    (["countdown", "beep", "meter", "smiley"], "Beep", False),
    (["gem", "collect", "tally", "coin", "points", "sticker", "bandage"], "Coin", False),
    (["foghorn", "horn", "steeringwheel"], "Horn", False),
    (["bing", "marquee", "bell", "note", "crystal", "glowplant", "flash"], "Bing", False),
    (["sparkles", "success", "complete", "completion", "finished", "allclean", "reveal", "star", "magic",
      "correct", "globe", "decor", "colorchange", "color_change", "flavorchange", "poolcolor"], "Magic", False),
    (["spawn", "expand", "welcome", "intro", "onload", "outro", "logo", "nozzle"], "Spawn", False),
    (["swish", "sail", "throw", "flag", "shake", "tape", "clipboard", "shuffle", "seagull", "cloud"], "Swish", False),
    (["pickup", "pick_up", "grab", "remove", "extend", "ascend", "lit", "move"], "PickUp", False),
    (["retract", "descend", "decompress", "off"], "Drop", False),
    (["light", "switch", "button", "click", "check", "tool", "shelf", "camera", "step", "tap", "scale"], "Click", False),
    (["skb_", "coloring", "gallery", "station", "drawing", "finger", "undo", "feed", "treat"], "Chime", False),
]


def choose(name, label):
    """(clips, clip type, loop, volume) of a sound."""
    if label in SIZES and name.startswith("PetVoice_"):
        return ["Voice_" + name[len("PetVoice_"):]], 0, False, 0.9
    if name in CHOSEN:
        return CHOSEN[name]
    if name.startswith("Music_"):
        return ["Tune_" + name[len("Music_"):]], 0, True, 0.7
    if name in PET_VOICES:
        return ["Voice_Medium_" + PET_VOICES[name]], 0, False, 0.9
    lower = name.lower()
    for words, clip, loop in RULES:
        if any(w in lower for w in words):
            looping = ("loop" in lower) if loop is None else loop
            return [clip], 0, looping, 0.6 if looping else 0.8
    return ["Blip"], 0, False, 0.8


def main():
    with open(os.path.join(ROOT, "Data", "AudioData.json")) as f:
        bundles = json.load(f)["Bundles"]
    audio = os.path.join(ROOT, "Audio")
    for entry in os.listdir(audio) if os.path.isdir(audio) else []:
        if entry != "Clips":
            shutil.rmtree(os.path.join(audio, entry))
    entries = []
    for bundle in bundles:
        label = bundle["Id"]
        os.makedirs(os.path.join(audio, label), exist_ok=True)
        for name in bundle["Items"]:
            clips, clip_type, loop, volume = choose(name, label)
            for clip in clips:
                if not os.path.exists(os.path.join(ROOT, CLIPS, clip + ".ogg")):
                    sys.exit("make-audio-items: no clip %s for %s (run scripts/make-sounds.sh)" % (clip, name))
            item = {"Clips": [CLIPS + "/" + c + ".ogg" for c in clips], "Volume": volume, "ClipType": clip_type,
                    "Loop": loop}
            rel = "Audio/%s/%s.json" % (label, name)
            with open(os.path.join(ROOT, rel), "w") as f:
                json.dump(item, f, indent=2)
                f.write("\n")
            entries.append({"key": "Audio/%s/%s" % (label, name), "kind": "audioitem", "file": rel,
                            "labels": [label]})

    manifest_path = os.path.join(ROOT, "manifest.json")
    with open(manifest_path) as f:
        kept = [e for e in json.load(f)["assets"] if e.get("kind") != "audioitem"]
    lines = [json.dumps(e) for e in kept + entries]
    with open(manifest_path + ".tmp", "w") as f:
        f.write('{\n  "assets": [\n    ' + ",\n    ".join(lines) + "\n  ]\n}\n")
    os.replace(manifest_path + ".tmp", manifest_path)
    print("make-audio-items: %d items" % len(entries))


if __name__ == "__main__":
    main()
