#!/usr/bin/env bash
# Configures and builds one tree. Usage: build.sh DIR [--target NAME]... [cmake options...]
# Without --target every target is built. JOBS=N limits the parallel jobs (all CPUs by default).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
targets=()
options=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--target" ] && [ $# -gt 1 ]; then
    targets+=(--target "$2"); shift 2
  else
    options+=("$1"); shift
  fi
done
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" "${targets[@]}"
