#!/usr/bin/env bash
# The one test command: engine tests (GoogleTest through CTest), the same
# under AddressSanitizer and UndefinedBehaviorSanitizer, then cargo's
# integration tests, fixtures and doctests.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian packages for the engine's build and tests, installed only where one
# is missing.
missing=()
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v clang++ >/dev/null 2>&1 || missing+=(clang)
for package in libgtest-dev libbenchmark-dev; do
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

echo "== cargo test"
cargo test
