#!/usr/bin/env bash
# Sets up, builds and runs every test: once plainly, once under ASan and UBSan, and once built
# with clang (under its sanitizers, the tree of the fuzz targets), whose fuzz targets then each
# run for a short smoke. PETAPP_PRUNE=1 (CI sets it) removes the plain and the ASan tree once
# their tests have passed, so that only one tree takes the disk at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-layers.py
jobs=${JOBS:-$(nproc)}
# Line tables only: every test links the whole app, and full debug info makes the three trees
# tens of gigabytes. Stack traces keep their files and lines.
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
ctest --test-dir build --output-on-failure -j "$jobs"
if [ "${PETAPP_PRUNE:-}" = 1 ]; then rm -rf build; fi
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DPETAPP_SANITIZE=ON \
  -DPETAPP_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
if [ "${PETAPP_PRUNE:-}" = 1 ]; then rm -rf build-asan; fi
# Builds build-fuzz (clang) and gives each fuzz target 10 s on its corpus.
FUZZ_KILLS=0 scripts/fuzz.sh all 10
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
