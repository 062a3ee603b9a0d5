#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UBSan) in build-fuzz and runs
# them. Usage: scripts/fuzz.sh [TARGET|all] [SECONDS]     (all targets, 60 s each, by default)
#
# TARGET is a name without "fuzz_" (player_save, data_table, png, ...). Each target's corpus is
# build-fuzz/corpus/TARGET: its seeds from fuzz/corpus/TARGET, the shipped files it reads, the
# save files a petapp run writes, and whatever earlier runs found; fuzz/dict/TARGET.dict is its
# dictionary. A finding (crash, failed check, leak, timeout) is kept in build-fuzz/findings/TARGET/
# and fails the run; the last line of each target's log (build-fuzz/fuzz-logs/) is printed.
#
# JOBS=N limits the build; FUZZ_JOBS=N runs N targets at once (default: half the CPUs, at most 6).
# FUZZ_NO_BUILD=1 uses build-fuzz as it is. With "all", the kill test of saving runs as well,
# FUZZ_KILLS times (default 2000; 0 skips it) with the seed FUZZ_KILL_SEED (default: a new one).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-all}
seconds=${2:-60}
dir=build-fuzz
jobs=${JOBS:-$(nproc)}

if [ -z "${FUZZ_NO_BUILD:-}" ]; then
  scripts/setup.sh
  scripts/build.sh "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only" -DPETAPP_FUZZ=ON -DPETAPP_BENCH=OFF
fi

if [ "$target" = all ]; then
  targets=()
  for f in "$dir"/fuzz_*; do targets+=("$(basename "$f" | sed 's/^fuzz_//')"); done
else
  [ -x "$dir/fuzz_$target" ] || { echo "fuzz: no target $dir/fuzz_$target" >&2; exit 2; }
  targets=("$target")
fi

# Save files and stored settings as the app writes them: a run of the default scenario on a new
# data folder.
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
if ! "$dir/petapp" --data "$saves" --now 2026-12-24T03:00:00Z --seed 1 >"$saves.log" 2>&1; then
  echo "fuzz: the petapp run for the save seeds failed:" >&2
  tail -5 "$saves.log" >&2
  exit 1
fi
rm -f "$saves.log"

add() {  # add CORPUS FILE...: copies the files that the corpus does not hold yet
  local c=$1 f
  shift
  for f in "$@"; do [ -e "$c/$(basename "$f")" ] || cp "$f" "$c/"; done
}

seed() {  # seed TARGET: fills the target's corpus
  local t=$1 c="$dir/corpus/$1"
  mkdir -p "$c"
  [ -d "fuzz/corpus/$t" ] && add "$c" fuzz/corpus/"$t"/*
  case $t in
    data_table) add "$c" assets/Data/*.json assets/Localization/*.json ;;
    audio_item) add "$c" $(find assets/Audio -name '*.json') ;;
    manifest) add "$c" assets/manifest.json ;;
    script) add "$c" assets/scenarios/*.txt tests/runner/*.txt ;;
    png) add "$c" $(find assets -name '*.png') ;;
    video_file) add "$c" assets/lab_comment_laver.mp4 ;;  # the smallest shipped video
    player_save) add "$c" "$saves/Save/PlayerSave.txt" ;;
    device_save) add "$c" "$saves/Save/DeviceSave.txt" ;;
    player_prefs) add "$c" "$saves/PlayerPrefs.json" ;;
  esac
  return 0
}

run() {  # run TARGET: one timed run, its log in fuzz-logs/
  local t=$1 dict=()
  mkdir -p "$dir/findings/$t" "$dir/fuzz-logs"
  [ -f "fuzz/dict/$t.dict" ] && dict=("-dict=fuzz/dict/$t.dict")
  if "$dir/fuzz_$t" "$dir/corpus/$t" "${dict[@]}" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/findings/$t/" >"$dir/fuzz-logs/$t.log" 2>&1; then
    echo "fuzz_$t: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$dir/fuzz-logs/$t.log" | tail -1)"
  else
    echo "fuzz_$t: FINDING (see $dir/fuzz-logs/$t.log and $dir/findings/$t/)"
    grep -E 'ERROR|: .*(written|refus|accepted|gives|reads|differ|changed)' "$dir/fuzz-logs/$t.log" | head -5
    return 1
  fi
}

# Leaks inside the libraries the targets drive (each explained there).
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
parallel=${FUZZ_JOBS:-$(( $(nproc) / 2 ))}
[ "$parallel" -gt 6 ] && parallel=6
[ "$parallel" -gt "$jobs" ] && parallel=$jobs
[ "$parallel" -lt 1 ] && parallel=1

for t in "${targets[@]}"; do seed "$t"; done
failed=0
running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done

kills=${FUZZ_KILLS:-2000}
if [ "$target" = all ] && [ "$kills" -gt 0 ]; then
  kill_seed=${FUZZ_KILL_SEED:-$RANDOM}
  echo "kill test: $kills kills, seed $kill_seed"
  if PETAPP_KILLS=$kills PETAPP_KILL_SEED=$kill_seed "$dir/test_content" --gtest_filter='SaveKillTest.*' \
      >"$dir/fuzz-logs/kill-test.log" 2>&1; then
    grep -E '^\[kill test\]' "$dir/fuzz-logs/kill-test.log" || true
  else
    echo "kill test: FAILED (see $dir/fuzz-logs/kill-test.log)"
    failed=1
  fi
fi

if [ "$failed" -ne 0 ]; then
  echo "fuzz: findings above" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} target(s), ${seconds} s each, no finding"
