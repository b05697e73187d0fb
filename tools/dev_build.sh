#!/usr/bin/env bash
# Builds the given targets in the shared development tree ./build, one build at a time across
# everyone working in this checkout (ninja must not run twice in one build folder).
# Usage: tools/dev_build.sh [target ...]   (no target = everything)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
mkdir -p "$build"
exec 9>"$build/.build.lock"
flock 9
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if [ $# -eq 0 ]; then
  cmake --build "$build" -j 2
else
  args=()
  for t in "$@"; do args+=(--target "$t"); done
  cmake --build "$build" -j 2 "${args[@]}"
fi
