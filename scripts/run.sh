#!/usr/bin/env bash
# Sets up, builds the runner (petapp only: no tests or benchmarks) and runs the app's default
# scenario headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build --target petapp -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/petapp "$@"
