#!/usr/bin/env bash
# Installs the Debian packages the build needs. Fast when everything is present.
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev zlib1g-dev libpng-dev libjpeg62-turbo-dev
  libsdl2-dev libsndfile1-dev libvorbis-dev libzxing-dev libbullet-dev libbox2d-dev librecast-dev
  libfreetype-dev fonts-dejavu-core
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  clang libclang-rt-14-dev
  sox     # a tool for scripts/make-sounds.sh only; the build does not use it
  ffmpeg  # a tool for scripts/make-videos.sh only; the build does not use it
  xvfb xauth  # a virtual display for the tests of --window
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
