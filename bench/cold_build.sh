#!/usr/bin/env bash
# Cold builds of scrivet as a dependency: a fresh crate that depends on it by
# path is built from an empty target directory RUNS times (default 10). For
# each run, cargo's own timings give the moment scrivet's last unit finished
# and its three steps: compiling the build script, running it (the C++
# engine), compiling the crate. Prints every run, then the medians.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${RUNS:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src"
cat > "$work/Cargo.toml" <<EOF
[package]
name = "cold_build"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
scrivet = { path = "$root" }

[workspace]
EOF
cat > "$work/src/main.rs" <<'EOF'
/// Failed to open {0}
#[derive(scrivet::Display)]
struct OpenError(&'static str);

fn main() {
    println!("{}", OpenError("config.toml"));
}
EOF

cd "$work"
for _ in $(seq "$runs"); do
  rm -rf target
  cargo build --quiet --timings 2>/dev/null
  python3 - target/cargo-timings/cargo-timing.html <<'EOF'
import json, sys
page = open(sys.argv[1]).read()
start = page.index("UNIT_DATA = ") + len("UNIT_DATA = ")
units = json.loads(page[start:page.index("];", start) + 1])
steps = {u["target"].strip() or "lib": u for u in units if u["name"] == "scrivet"}
done = max(u["start"] + u["duration"] for u in steps.values())
print(f"{done:.2f} {steps['build-script']['duration']:.2f} "
      f"{steps['build-script (run)']['duration']:.2f} {steps['lib']['duration']:.2f}")
EOF
done | tee "$work/runs.txt" | sed 's/^/run: done at, build script, engine, crate: /'
python3 - "$work/runs.txt" <<'EOF'
import statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1])]
names = ["scrivet done at", "build script compile", "build script run (C++ engine)", "crate compile"]
for i, name in enumerate(names):
    print(f"median {name}: {statistics.median(row[i] for row in rows):.2f} s")
EOF
