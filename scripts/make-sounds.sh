#!/usr/bin/env bash
# Makes the app's sound clips with sox (assets/Audio/Clips/*.ogg, 22.05 kHz mono Ogg Vorbis),
# then writes one audio item per sound of assets/Data/AudioData.json and lists the items in
# assets/manifest.json (scripts/make-audio-items.py). The output is committed: the build never
# runs this. Needs sox (scripts/setup.sh installs it). Repeatable: the same clips every run.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v sox >/dev/null || { echo "make-sounds: sox is not installed (scripts/setup.sh)" >&2; exit 1; }

out=assets/Audio/Clips
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rm -rf "$out"
mkdir -p "$out"

RATE=22050
# sox in repeatable mode, writing 16-bit mono at RATE.
s() { sox -R "$@"; }
gen() { local name=$1; shift; s -n -r $RATE -c 1 -b 16 "$tmp/$name.wav" "$@"; }
silence() { s -n -r $RATE -c 1 -b 16 "$tmp/$1.wav" trim 0 "$2"; }
cat_wav() { local name=$1; shift; local parts=(); for p in "$@"; do parts+=("$tmp/$p.wav"); done; s "${parts[@]}" "$tmp/$name.wav"; }
mix_wav() { local name=$1; shift; local parts=(); for p in "$@"; do parts+=("$tmp/$p.wav"); done; s -m "${parts[@]}" "$tmp/$name.wav"; }
# Normalised to -3 dB (or the given level) and encoded.
ship() { s "$tmp/$1.wav" -C 1 "$out/$1.ogg" gain -n "${2:--3}"; }
# A short shaped tone: NAME LENGTH WAVE FREQ [more sox effects].
blip() { local name=$1 len=$2 wave=$3 freq=$4; shift 4; gen "$name" synth "$len" "$wave" "$freq" fade q 0.005 -0 "$(awk "BEGIN{print $len*0.6}")" "$@"; }

# ---- interface sounds ----
blip Press 0.09 sine 700-1100
blip Release 0.09 sine 1100-750
blip Blip 0.10 sine 620-660
blip Select1 0.07 sine 660; blip Select2 0.10 sine 990; cat_wav Select Select1 Select2
blip Inc1 0.14 square 311 lowpass 900; blip Inc2 0.22 square 233 lowpass 700; cat_wav Incorrect Inc1 Inc2
gen Swish synth 0.32 pinknoise band 2400 1600 fade h 0.12 -0 0.2
gen SwishSoft synth 0.42 pinknoise band 1200 900 fade h 0.2 -0 0.22
gen LoadNoise synth 0.7 pinknoise band 1800 1400 fade h 0.45 -0 0.25
blip LoadTone 0.7 sine 300-900 gain -12; mix_wav LoadingOpen LoadNoise LoadTone
for n in 0 4 7 12; do blip "Sp$n" 0.06 triangle "%$((n + 3))"; done; cat_wav Spawn Sp0 Sp4 Sp7 Sp12
for n in 0 4 7; do blip "Aw$n" 0.12 pluck "%$((n + 3))"; done; blip Aw12 0.5 pluck %15
cat_wav AwardPet Aw0 Aw4 Aw7 Aw12
for n in 0 4 7; do blip "Ob$n" 0.1 pluck "%$((n - 2))"; done; blip Ob12 0.45 pluck %10
cat_wav ObjectiveComplete Ob0 Ob4 Ob7 Ob12
blip Coin1 0.06 square %14 lowpass 3000; blip Coin2 0.25 square %19 lowpass 3000; cat_wav Coin Coin1 Coin2
gen BurstNoise synth 0.18 whitenoise lowpass 2500 fade q 0 -0 0.17
blip BurstTone 0.18 sine 500-200 gain -6; mix_wav Burst BurstNoise BurstTone
for n in 0 7 12 16; do blip "Lg$n" 0.22 pluck "%$((n - 9))"; done; cat_wav Logo Lg0 Lg7 Lg12 Lg16
blip PickUp 0.12 sine 400-800
blip Drop 0.16 sine 320-110
gen Click synth 0.025 square 2000 fade q 0 -0 0.02
blip StackTone 0.07 sine 1500; cat_wav Stack Click StackTone

# ---- things in places ----
blip Chime 0.6 pluck %19
blip Bing 0.35 sine %15 tremolo 6 40
gen Water synth 0.5 pinknoise lowpass 1400 tremolo 28 70 fade h 0.05 -0 0.2
gen Splash synth 0.35 whitenoise lowpass 2000 fade q 0.01 -0 0.3
blip Thud 0.2 sine 160-55
blip Boing 0.35 sine 180-620 tremolo 14 30
blip Bonk 0.12 square 210-150 lowpass 800
blip Beep 0.15 sine 880
gen Scrub synth 0.45 brownnoise tremolo 11 90 fade h 0.05 -0 0.1
blip Whir 0.55 sawtooth 110-320 lowpass 700
gen Crack synth 0.12 whitenoise gain -6 highpass 1500 fade q 0 -0 0.11
blip DoorLow 0.28 sine 90-70; gen DoorNoise synth 0.28 brownnoise fade q 0 -0 0.25; mix_wav Door DoorLow DoorNoise
gen SlideNoise synth 0.65 pinknoise lowpass 1100 fade h 0.1 -0 0.3
blip SlideTone 0.65 sine 820-300 gain -10; mix_wav Slide SlideNoise SlideTone
blip Horn 0.7 sawtooth 147 lowpass 500 tremolo 5 20
blip Squeak 0.18 sine 1400-1900 tremolo 20 50
for n in 0 3 7; do blip "Mg$n" 0.09 sine "%$((n + 10))"; done; cat_wav Magic Mg0 Mg3 Mg7 Chime

# ---- loops (no fades, whole periods, so they loop without a seam) ----
gen AmbientLoop synth 4 brownnoise lowpass 500 tremolo 0.5 30
gen AmbientA synth 4 pinknoise lowpass 700 tremolo 0.25 40
gen AmbientB synth 4 brownnoise lowpass 900 tremolo 0.75 50
for n in 0 4 7 11; do blip "Ai$n" 0.3 pluck "%$((n - 5))"; done; cat_wav AmbientIntro Ai0 Ai4 Ai7 Ai11
gen MachineLoop synth 2 sawtooth 110 lowpass 400 tremolo 4 30
gen SprayLoop synth 2 pinknoise gain -6 highpass 900 lowpass 5000
gen BubbleLoop synth 2 pinknoise lowpass 1200 tremolo 16 80
blip Hb1 0.16 sine 75-50; blip Hb2 0.16 sine 70-48; silence HbGap1 0.09; silence HbGap2 0.59
cat_wav HeartbeatLoop Hb1 HbGap1 Hb2 HbGap2
blip ScanBeep 0.1 sine 1320; silence ScanGap 0.4; cat_wav ScanLoop ScanBeep ScanGap ScanBeep ScanGap

for clip in Press Release Blip Select Incorrect Swish SwishSoft LoadingOpen Spawn AwardPet ObjectiveComplete Coin \
            Burst Logo PickUp Drop Click Stack Chime Bing Water Splash Thud Boing Bonk Beep Scrub Whir Crack Door \
            Slide Horn Squeak Magic AmbientIntro HeartbeatLoop ScanLoop; do
  ship "$clip"
done
for clip in AmbientLoop AmbientA AmbientB MachineLoop SprayLoop BubbleLoop; do ship "$clip" -9; done

# ---- pet voices: one shape per sound, pitched by size ----
# NAME LENGTH WAVE START MIDDLE END (times the size's base pitch) [effects]
voice() {
  local name=$1 len=$2 wave=$3 a=$4 b=$5 c=$6; shift 6
  local size base
  for size in Small:620 Medium:440 Large:300 ExtraLarge:200; do
    base=${size#*:}
    local half; half=$(awk "BEGIN{print $len/2}")
    local f1 f2 f3; f1=$(awk "BEGIN{print int($base*$a)}"); f2=$(awk "BEGIN{print int($base*$b)}"); f3=$(awk "BEGIN{print int($base*$c)}")
    gen v1 synth "$half" "$wave" "$f1-$f2"
    gen v2 synth "$half" "$wave" "$f2-$f3"
    cat_wav v v1 v2
    s "$tmp/v.wav" "$tmp/Voice_${size%%:*}_$name.wav" lowpass 2500 "$@" fade q 0.02 -0 0.1
    ship "Voice_${size%%:*}_$name"
  done
}
voice Drag 0.36 triangle 1.0 0.95 0.8 tremolo 12 40
voice Eat_Anticipation 0.4 sine 0.9 1.1 1.3
voice Eat_BiteAt 0.14 square 1.2 1.1 1.0
voice Eat_Chew 0.5 sine 1.0 0.95 1.0 tremolo 7 80
voice Disgust 0.45 sawtooth 1.0 0.8 0.6
voice Enjoy 0.5 sine 1.0 1.5 1.3
voice Meh 0.4 triangle 1.0 0.95 0.9
voice Groom_Celebrate 0.6 triangle 1.0 1.3 1.6
voice Groom_Paint_Low 0.4 sine 0.7 0.7 0.65
voice Groom_Rinse 0.4 sine 1.2 1.0 0.9 tremolo 20 60
voice Groom_Scrub 0.4 triangle 1.0 1.05 1.0 tremolo 15 70
voice Groom_Shake 0.5 square 1.0 1.1 1.0 tremolo 9 90
voice Happy 0.45 sine 1.0 1.5 1.2
voice Investigate 0.45 triangle 1.0 1.05 1.3
voice PickMe 0.5 sine 1.3 1.0 1.4
voice React 0.25 triangle 1.4 1.2 1.0
voice ThoughtBubble 0.5 sine 1.0 1.1 1.2 tremolo 5 30

# ---- a looping tune per music track ----
# NAME ROOT(semitones from A4) TEMPO WAVE "16 scale degrees, - rests"
DEGREES=(0 2 4 5 7 9 11 12 14 16)
tune() {
  local name=$1 root=$2 tempo=$3 wave=$4 pattern=$5
  local step; step=$(awk "BEGIN{printf \"%.6f\", 30/$tempo}")
  local notes=() i=0 d
  for d in $pattern; do
    if [ "$d" = "-" ]; then silence "n$i" "$step"
    else gen "n$i" synth "$step" "$wave" "%$((root + DEGREES[d]))" fade q 0.005 -0 0.04
    fi
    notes+=("n$i"); i=$((i + 1))
  done
  cat_wav melody "${notes[@]}"
  local bar; bar=$(awk "BEGIN{printf \"%.6f\", 4*$step}")
  local b=0 semi
  for semi in 0 5 7 0; do
    gen "b$b" synth "$bar" triangle "%$((root - 12 + semi))" fade q 0.01 -0 0.05 gain -6
    b=$((b + 1))
  done
  cat_wav bass b0 b1 b2 b3
  mix_wav "Tune_$name" melody bass
  ship "Tune_$name" -6
}
P1="0 2 4 2 0 2 4 7 5 4 2 4 0 - 0 -"
P2="4 4 5 7 7 5 4 2 0 0 2 4 4 2 2 -"
P3="0 4 7 4 0 4 7 9 7 5 4 2 0 2 4 -"
P4="7 - 5 4 5 - 4 2 4 - 2 0 2 4 0 -"
P5="0 0 7 7 9 9 7 - 5 5 4 4 2 2 0 -"
P6="2 4 5 4 2 0 2 - 4 5 7 5 4 2 0 -"
tune General -9 120 pluck "$P1"
tune GameChill -7 90 sine "$P4"
tune GameUpbeat -4 150 pluck "$P3"
tune GameBouncy -2 140 triangle "$P5"
tune Coloring -9 100 sine "$P2"
tune Lab -5 130 square "$P6"
tune Arcade -2 160 square "$P3"
tune Habitat_Beach -4 110 pluck "$P2"
tune Habitat_Jungle -7 120 triangle "$P6"
tune Habitat_Cave -12 95 sine "$P4"
tune Lobby -9 115 triangle "$P5"
tune Habitat -7 105 pluck "$P1"
tune Arctic -5 100 sine "$P3"
tune House -9 110 pluck "$P6"
tune Beach -4 125 triangle "$P1"
tune PartyMode -2 150 pluck "$P5"
tune Whimsy -1 115 sine "$P2"
tune Safari -7 130 square "$P4"

python3 scripts/make-audio-items.py
echo "make-sounds: $(ls "$out" | wc -l) clips, $(du -sb assets/Audio | cut -f1) bytes in assets/Audio"
