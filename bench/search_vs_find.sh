#!/usr/bin/env bash
# Times the file window's search walk (velto_search_cli, the same FolderWalker the window runs) against
# GNU find -iname on one generated tree of ~200 000 files in ~20 000 folders, in one run, and prints the ratio.
# Usage: bench/search_vs_find.sh [build-dir]   (builds velto_search_cli through tools/dev_build.sh)
# Env: TREE (default /tmp/velto-search-tree), RUNS (default 5), PATTERN (default *.wav)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
tree=${TREE:-/tmp/velto-search-tree}
runs=${RUNS:-5}
pattern=${PATTERN:-*.wav}

"$here/tools/dev_build.sh" velto_search_cli >/dev/null 2>&1
cli="$build/bench/velto_search_cli"

# 20 x 10 x 100 leaf folders with 10 files each, mixed case and types; a dot-folder and a link loop too.
if [ ! -f "$tree/.complete" ]; then
  rm -rf "$tree"
  python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
exts = ["wav", "WAV", "mp3", "avi", "txt", "Wav", "jpg", "mpg", "dat", "doc"]
for a in range(20):
    for b in range(10):
        for c in range(100):
            d = os.path.join(root, f"disk{a:02d}", f"album {b}", f"track{c:03d}")
            os.makedirs(d)
            for f in range(10):
                open(os.path.join(d, f"song{f}.{exts[(a + b + c + f) % len(exts)]}"), "w").close()
os.makedirs(os.path.join(root, ".hidden"))
open(os.path.join(root, ".hidden", "secret.wav"), "w").close()
os.symlink(root, os.path.join(root, "disk00", "loop"))
open(os.path.join(root, ".complete"), "w").close()
PY
fi
folders=$(find "$tree" -type d | wc -l)
files=$(find "$tree" -type f | wc -l)
echo "tree: $tree, $folders folders, $files files, pattern $pattern, best of $runs runs (warm cache)"

now() { date +%s%N; }
best() { # best wall time in ms of "$@" over $runs runs, output discarded
  local best_ns=0 t0 t1 d
  "$@" >/dev/null 2>&1 # warm the cache
  for _ in $(seq "$runs"); do
    t0=$(now); "$@" >/dev/null 2>&1; t1=$(now); d=$((t1 - t0))
    if [ "$best_ns" -eq 0 ] || [ "$d" -lt "$best_ns" ]; then best_ns=$d; fi
  done
  echo $((best_ns / 1000000))
}

# find also enters dot-folders, so it is given the same rule to make both do the same work.
ours=$(best "$cli" "$pattern" "$tree")
theirs=$(best find "$tree" -name '.*' -type d -prune -o -iname "$pattern" -type f -print)
n_ours=$("$cli" "$pattern" "$tree" 2>/dev/null | wc -l)
n_theirs=$(find "$tree" -name '.*' -type d -prune -o -iname "$pattern" -type f -print | wc -l)
echo "velto_search_cli: ${ours} ms, $n_ours matches"
echo "find -iname:      ${theirs} ms, $n_theirs matches"
awk -v a="$ours" -v b="$theirs" 'BEGIN { if (b == 0) b = 1; printf "ratio ours/find: %.2f\n", a / b }'
