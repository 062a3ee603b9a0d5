#!/usr/bin/env bash
# Makes the barcode fixtures of tests/fixtures/barcodes/ with the engine's barcode writer
# (scripts/make-barcode-fixtures.cpp): builds the generator in build/ (configured as
# scripts/build.sh does) and runs it. The output is committed: the build never runs this.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target make_barcode_fixtures -j"${JOBS:-6}" >/dev/null
mkdir -p tests/fixtures/barcodes
"$build/make_barcode_fixtures" tests/fixtures/barcodes
