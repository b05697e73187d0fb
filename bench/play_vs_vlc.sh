#!/usr/bin/env bash
# skinplayer's PlayerEngine (bench/play_clip: the engine's picture in a window) against VLC on the same
# generated clips, in one run, on a private virtual X server with a black root window:
#
#  1. Launch -> first frame on screen, for clip_mpeg1.mpg (320x240) and clip_720p.mp4 (1280x720):
#     first_frame_probe starts the player and reads the root window's pixel in the middle of the picture
#     every millisecond until it is no longer black. RUNS runs each, interleaved; medians and their ratio.
#  2. CPU (user + sys, GNU time) to play the 10 s 720p30 clip in a 1280x720 window, against VLC with
#     its plain X11 output (xcb_x11: the cheapest VLC window here), VLC's default output (OpenGL, software
#     rendered under Xvfb) and VLC decoding only (--vout=dummy). CPU_RUNS runs each, interleaved; medians.
#  3. Resident memory (GNU time's maximum RSS) of a process holding one idle engine, and of the same
#     program without the engine (Qt alone).
#
# Usage: bench/play_vs_vlc.sh [build-dir]     (builds play_clip and first_frame_probe via tools/dev_build.sh)
# Env:   RUNS (7), CPU_RUNS (3), BENCH_DISPLAY (first free of :120..:149), KEEP=1 keeps the work folder.
# Needs: vlc-bin and vlc-plugin-video-output (cvlc and its X11 outputs), xvfb, GNU time, setpriv. Run as
#        root it installs what is missing with apt-get; otherwise it names the packages. No test needs them.
#
# Fair conditions: VLC refuses to run as root, so both players run as user nobody through setpriv (setuid
# and exec, nothing more) with the same clean environment, sound to libvlc's dummy output, and copies of
# the clips that nobody can read. On a shared machine run it when the load is low and compare medians.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${RUNS:-7}
cpu_runs=${CPU_RUNS:-3}
me=play_vs_vlc.sh
die() { echo "$me: $*" >&2; exit 1; }

# 1. Tools.
need_pkgs=()
command -v cvlc >/dev/null || need_pkgs+=(vlc-bin)
ls /usr/lib/x86_64-linux-gnu/vlc/plugins/video_output/libxcb_x11_plugin.so >/dev/null 2>&1 ||
  need_pkgs+=(vlc-plugin-video-output)
command -v Xvfb >/dev/null || need_pkgs+=(xvfb)
[ -x /usr/bin/time ] || need_pkgs+=(time)
command -v setpriv >/dev/null || need_pkgs+=(util-linux)
if [ ${#need_pkgs[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || die "missing packages: ${need_pkgs[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need_pkgs[@]}" >/dev/null
fi
"$here/tools/dev_build.sh" play_clip first_frame_probe >/dev/null
bash "$here/tools/make_test_media.sh" "$build/media" >/dev/null
play_clip="$build/bench/play_clip"
probe="$build/bench/first_frame_probe"
[ -x "$play_clip" ] && [ -x "$probe" ] || die "play_clip / first_frame_probe were not built (X11 headers?)"

# 2. A work folder nobody can read, a private X server, one environment for both players.
work=$(mktemp -d /tmp/play_vs_vlc.XXXXXX)
chmod 755 "$work"
cp "$build/media/clip_mpeg1.mpg" "$build/media/clip_720p.mp4" "$work/"
mkdir -p "$work/home" "$work/run"
chown nobody "$work/home" "$work/run" 2>/dev/null || true
chmod 700 "$work/run"
display=${BENCH_DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 120 149); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
fi
[ -n "$display" ] || die "no free display number"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -br >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  [ "${KEEP:-0}" = 1 ] && echo "work folder kept: $work" || rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

as_nobody=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" DISPLAY="$display"
           VELTO_AUDIO_OUTPUT=adummy)
if [ "$(id -u)" -eq 0 ]; then
  as_nobody+=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
ours=("${as_nobody[@]}" "$play_clip")
vlc=("${as_nobody[@]}" cvlc -q --play-and-exit --no-video-title-show --aout=adummy)

median() { sort -g | awk '{v[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR+1)/2]; else printf "%.3f\n", (v[NR/2]+v[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "nan" }'; }

echo "machine load before: $(cut -d' ' -f1-3 /proc/loadavg)"

# 3. Launch -> first frame on screen.
first_frame() { # label x y command...
  local label=$1 x=$2 y=$3; shift 3
  DISPLAY="$display" "$probe" "$x" "$y" -- "$@" 2>/dev/null | awk '/first_frame_ms/ {print $2}'
}
echo
echo "Launch -> first frame on screen (ms), $runs runs each, median"
for clip in clip_mpeg1.mpg:320x240 clip_720p.mp4:1280x720; do
  file=${clip%%:*} size=${clip##*:}
  w=${size%x*} h=${size#*x}
  x=$((w / 2)) y=$((h / 2))
  : >"$work/ff_ours" ; : >"$work/ff_vlc"
  first_frame warm "$x" "$y" "${ours[@]}" --size "$size" "$work/$file" >/dev/null || true
  first_frame warm "$x" "$y" "${vlc[@]}" --vout=xcb_x11 "$work/$file" >/dev/null || true
  for _ in $(seq "$runs"); do
    first_frame ours "$x" "$y" "${ours[@]}" --size "$size" "$work/$file" >>"$work/ff_ours" || true
    first_frame vlc "$x" "$y" "${vlc[@]}" --vout=xcb_x11 "$work/$file" >>"$work/ff_vlc" || true
  done
  o=$(median <"$work/ff_ours") v=$(median <"$work/ff_vlc")
  printf '  %-16s ours %8s   VLC (X11 output) %8s   ours/VLC %s\n' "$file" "$o" "$v" "$(ratio "$o" "$v")"
done

# 4. CPU to play the 10 s 720p clip in a 1280x720 window.
cpu() { # file-prefix command...
  local out=$1; shift
  /usr/bin/time -f '%U %S %M' -o "$work/time.tmp" "$@" >"$work/last.log" 2>&1 || true
  awk '{printf "%.3f %d\n", $1 + $2, $3}' "$work/time.tmp" >>"$out"
}
echo
echo "CPU seconds (user + sys) to play clip_720p.mp4 (10 s, 1280x720 30 fps) in a 1280x720 window, $cpu_runs runs each, median"
: >"$work/cpu_ours"; : >"$work/cpu_x11"; : >"$work/cpu_gl"; : >"$work/cpu_dec"
for _ in $(seq "$cpu_runs"); do
  cpu "$work/cpu_ours" "${ours[@]}" "$work/clip_720p.mp4"
  grep -h frames_ "$work/last.log" >>"$work/frames" || true
  cpu "$work/cpu_x11" "${vlc[@]}" --vout=xcb_x11 "$work/clip_720p.mp4"
  cpu "$work/cpu_gl" "${vlc[@]}" "$work/clip_720p.mp4"
  cpu "$work/cpu_dec" "${vlc[@]}" --vout=dummy "$work/clip_720p.mp4"
done
o=$(cut -d' ' -f1 "$work/cpu_ours" | median)
x=$(cut -d' ' -f1 "$work/cpu_x11" | median)
g=$(cut -d' ' -f1 "$work/cpu_gl" | median)
d=$(cut -d' ' -f1 "$work/cpu_dec" | median)
printf '  ours                          %6s\n' "$o"
printf '  VLC, X11 output (xcb_x11)     %6s   ours/VLC %s\n' "$x" "$(ratio "$o" "$x")"
printf '  VLC, default output (OpenGL)  %6s   ours/VLC %s\n' "$g" "$(ratio "$o" "$g")"
printf '  VLC, decoding only            %6s   ours/VLC %s\n' "$d" "$(ratio "$o" "$d")"
echo "  ours, frames delivered / painted per run: $(awk '{printf "%s/%s ", $2, $4}' "$work/frames" 2>/dev/null)"

# 5. Resident memory of one idle engine.
echo
rss() { /usr/bin/time -f '%M' -o "$work/time.tmp" "$@" >/dev/null 2>&1 || true; cat "$work/time.tmp"; }
with=$(for _ in 1 2 3; do rss "${ours[@]}" --idle; done | median)
without=$(for _ in 1 2 3; do rss "${ours[@]}" --idle-bare; done | median)
echo "Maximum resident memory (KiB): one idle engine $with; the same program without it $without;" \
     "the engine adds $((with - without))"
echo
echo "machine load after: $(cut -d' ' -f1-3 /proc/loadavg)"
