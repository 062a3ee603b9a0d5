#!/usr/bin/env bash
# Builds the benchmarks and runs each one, keeping its figures as Google Benchmark's CSV in
# bench/results/<machine>/<bench>.csv (bench_<bench> is the program) with the machine's facts
# in machine.txt beside them.
# Usage: scripts/bench.sh [MACHINE [benchmark options...]]   (MACHINE: the host name by default)
set -euo pipefail
cd "$(dirname "$0")/.."
machine=${1:-$(hostname)}
shift || true
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPETAPP_BENCH=ON
out=bench/results/$machine
mkdir -p "$out"
{
  echo "machine: $machine"
  echo "cpu: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) logical CPUs"
  echo "system: $(uname -sr)"
  echo "compiler: $(c++ --version | head -1)"
  echo "build: RelWithDebInfo"
  echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)"
  echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
} > "$out/machine.txt"
for program in build/bench_*; do
  [ -x "$program" ] || continue
  name=${program#build/bench_}
  echo "bench: $name"
  "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$name.csv" --benchmark_out_format=csv "$@"
done
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)" >> "$out/machine.txt"
