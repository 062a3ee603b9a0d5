#!/usr/bin/env bash
# Makes the theater's nine videos (assets/<name>.mp4, the files of assets/Data/VideosData.json)
# with ffmpeg: 640 x 360 at 30 frames a second, H.264 with a keyframe every 30 frames and no
# B-frames, AAC stereo sound. Each is a generated pattern with its own tone; along the bottom
# edge the frame number shows as ten 64 x 24 blocks, white for 1, the leftmost the highest bit,
# so a screenshot tells which frame shows. The output is committed: the build never runs this.
# Needs ffmpeg (scripts/setup.sh installs it). Repeatable: bit-exact, one thread.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v ffmpeg >/dev/null || { echo "make-videos: ffmpeg is not installed (scripts/setup.sh)" >&2; exit 1; }

out=assets
# The frame number's blocks: block b (from the left) is bit 9 - b of the frame number.
blocks="nullsrc=s=640x24:r=30,format=gray,geq=lum='255*mod(floor(N/pow(2\,9-floor(X/64)))\,2)'"

# make NAME SECONDS TONE_HZ PATTERN: PATTERN is a lavfi source with its filters, 640 x 360 at 30 fps.
make() {
  local name=$1 seconds=$2 tone=$3 pattern=$4
  ffmpeg -hide_banner -loglevel error -y -threads 1 \
    -f lavfi -i "$pattern" \
    -f lavfi -i "$blocks" \
    -f lavfi -i "sine=frequency=$tone:sample_rate=44100,volume=4" \
    -filter_complex "[0:v][1:v]overlay=0:336:shortest=1,format=yuv420p[v]" \
    -map "[v]" -map 2:a -t "$seconds" \
    -c:v libx264 -preset slow -crf 32 -g 30 -keyint_min 30 -sc_threshold 0 -bf 0 -threads 1 \
    -x264-params "threads=1" \
    -c:a aac -b:a 48k -ac 2 \
    -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact -movflags +faststart \
    "$out/$name.mp4"
}

S=640x360:r=30
make lab_bath_time        8 440 "testsrc2=s=$S"
make lab_colour_mixing    6 523 "rgbtestsrc=s=$S,hue=H=2*PI*t/6"
make lab_salon_makeover   7 587 "smptehdbars=s=$S,hue=H=2*PI*t/7"
make lab_safari_friends   9 659 "mandelbrot=s=$S"
make lab_whimsy_magic    10 698 "gradients=s=$S:speed=0.02:seed=7"
make lab_ocean_splash    11 784 "testsrc=s=$S,hue=H=PI+2*PI*t/11"
make lab_how_to_wash     12 880 "yuvtestsrc=s=$S,hue=H=2*PI*t/12"
make lab_comment_laver    8 330 "pal100bars=s=$S,scroll=h=0.005"
make promo_new_pets       6 392 "sierpinski=s=$S:seed=3"
du -ch "$out"/*.mp4 | tail -1
