#!/usr/bin/env bash
# Configures (once) and builds the tree into the given build folder. Usage: tools/build.sh BUILD_DIR [cmake -D...]
# One build at a time per folder, even when several commands share a checkout.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?build folder}
shift
mkdir -p "$build"
exec 9>"$build/.build.lock"
flock 9
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
