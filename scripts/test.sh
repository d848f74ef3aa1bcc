#!/usr/bin/env bash
# The one test command: engine tests (GoogleTest through CTest), the same
# under AddressSanitizer and UndefinedBehaviorSanitizer, a minute of fuzzing
# the entry, then cargo's integration tests, fixtures and doctests.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian packages for the engine's build and tests, installed only where one
# is missing.
missing=()
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v clang++ >/dev/null 2>&1 || missing+=(clang)
for package in libgtest-dev libbenchmark-dev libclang-rt-14-dev; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]} > 0)); then
  if [[ "${CI:-}" != true && $(id -u) -ne 0 ]]; then
    echo "missing: ${missing[*]} (install them, or run as root to have them installed)" >&2
    exit 1
  fi
  echo "installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
if ! command -v cargo >/dev/null 2>&1; then
  echo "missing: cargo (scrivet needs a stable Rust toolchain)" >&2
  exit 1
fi

jobs=$(nproc)

echo "== engine tests"
cmake -S . -B build/engine -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/engine -j"$jobs"
ctest --test-dir build/engine --output-on-failure -j"$jobs"

# clang, whose sanitizer builds give no false uninitialised-value warnings
# under -Werror, as g++ 12 does.
echo "== engine tests under ASan and UBSan"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Release -DSCRIVET_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

echo "== fuzzing the entry for 60 s"
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Release -DSCRIVET_FUZZ=ON -DSCRIVET_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j"$jobs" --target derive_fuzzer
mkdir -p build/fuzz/corpus
if ! build/fuzz/derive_fuzzer -max_total_time=60 -print_final_stats=1 build/fuzz/corpus fuzz/corpus \
  >build/fuzz/log 2>&1; then
  cat build/fuzz/log
  exit 1
fi
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' build/fuzz/log

echo "== cargo test"
cargo test
