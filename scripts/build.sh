#!/usr/bin/env bash
# Configures and builds one tree. Usage: build.sh DIR [cmake options...]
# JOBS=N limits the parallel jobs (all CPUs by default).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
