#!/usr/bin/env bash
# dvdplayer against VLC (the full player with its Qt interface) on the generated DVD, side by side in one
# run on a private virtual X server. VLC is measured twice: as it sets itself up here (OpenGL output, which
# on a machine without a GPU is Mesa's software renderer) and with its plain X11 output (--vout=xcb_x11,
# software scaling like ours).
#
#  1. Launch -> first disc-menu frame on screen: screen_colour_probe starts the player and polls the root
#     window every 4 ms until the menu's highlighted button (a yellow frame, drawn by the disc's overlay)
#     is on screen. RUNS runs each, interleaved, after one uncounted warm-up each; min / median.
#  2. CPU for PLAY_SECONDS of wall time of title 1, entered from the disc menu by the same user action in
#     every player (dvdplayer: a click on the skin's activate key; VLC: Enter). The window opens once the
#     menu has gone and title 1 is confirmed (0.5 s after its start). Title 1 lasts 12 s; the disc's own post
#     command then returns to its still menu, in every player alike. GNU time gives user+sys of the whole
#     run (start-up, menu and exit included); /proc gives user+sys of the window alone and the X server's
#     share. CPU_RUNS runs each, interleaved; medians and ratios.
#  3. Frames that reach the screen per second in the picture area (the probe compares the picture's
#     rectangle every 4 ms for FPS_SECONDS), so that a player that skips frames cannot look cheap.
#
# Usage: bench/dvd_vs_vlc.sh [build-dir]          (builds dvdplayer through tools/dev_build.sh)
# Env:   RUNS (7), CPU_RUNS (3), PLAY_SECONDS (15), FPS_SECONDS (5), PLAYERS ("dvdplayer vlc vlc-x11"),
#        POINTER_AT ("1023 767": where the pointer rests while measuring), BENCH_DISPLAY (first free of
#        :90..:119), KEEP=1 keeps the work folder (log, GNU time files, the menu frame each run saw, as PPM)
# Needs: vlc (Debian package "vlc", which brings the Qt interface), xvfb, xdotool, GNU time, setpriv
#        (util-linux), dbus-daemon, g++, libx11-dev, libxext-dev. Run as root, it installs what is missing
#        with apt-get; otherwise it names the packages. The tests need none of them.
#
# Fair conditions: VLC refuses to run as root, so every player runs as user nobody through setpriv (a plain
# setuid + exec: no PAM session added to the launch time) in one clean environment: the same HOME, runtime
# folder and private session bus, audio to libvlc's dummy output, the same copy of the DVD folder, and the
# same picture size: VLC's --zoom makes its 768x576 picture 397 pixels wide, the width of dvdplayer's
# picture area (DisplayRect, 5955 twips). The machine's load is printed before and after: on a shared
# machine run it when the load is low, and compare medians.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${RUNS:-7}
cpu_runs=${CPU_RUNS:-3}
play_seconds=${PLAY_SECONDS:-15}
fps_seconds=${FPS_SECONDS:-5}
read -r -a players <<<"${PLAYERS:-dvdplayer vlc vlc-x11}"
read -r -a pointer_at <<<"${POINTER_AT:-1023 767}"
me=dvd_vs_vlc.sh
die() { echo "$me: $*" >&2; exit 1; }

# 1. Tools. A missing one is installed when we may, else named.
missing=()
vlc_qt=(/usr/lib/*/vlc/plugins/gui/libqt_plugin.so)
{ command -v vlc >/dev/null && [ -f "${vlc_qt[0]}" ]; } || missing+=(vlc)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
[ -x /usr/bin/time ] || missing+=(time)
command -v setpriv >/dev/null || missing+=(util-linux)
command -v dbus-daemon >/dev/null || missing+=(dbus-daemon)
command -v g++ >/dev/null || missing+=(g++)
[ -f /usr/include/X11/Xlib.h ] || missing+=(libx11-dev)
[ -f /usr/include/X11/extensions/XShm.h ] || missing+=(libxext-dev)
if [ ${#missing[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || die "missing packages: ${missing[*]} (apt-get install ${missing[*]})"
  echo "$me: installing ${missing[*]}"
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } >/dev/null ||
    die "could not install ${missing[*]}"
fi
[ "$(id -u)" -eq 0 ] || die "run as root: the players run as user nobody through setpriv"

# 2. What is measured: dvdplayer (a copy, so that someone else's rebuild cannot change it mid-run), the
#    probe, and a copy of the DVD that nobody can read.
"$here/tools/dev_build.sh" dvdplayer >/dev/null || die "dvdplayer does not build"
[ -d "$build/media/dvd/VIDEO_TS" ] || bash "$here/tools/make_test_media.sh" "$build/media" >/dev/null
probe=$build/bench/screen_colour_probe
if [ ! -x "$probe" ] || [ "$here/bench/screen_colour_probe.cpp" -nt "$probe" ]; then
  mkdir -p "$build/bench"
  g++ -std=c++20 -O2 -Wall -Wextra "$here/bench/screen_colour_probe.cpp" -o "$probe" -lX11 -lXext ||
    die "the probe does not build"
fi

work=$(mktemp -d /tmp/velto-dvd-vs-vlc.XXXXXX)
chmod 755 "$work"
mkdir -p "$work/bin" "$work/home" "$work/runtime" "$work/frames"
cp "$build/dvdplayer/dvdplayer" "$work/bin/dvdplayer"
cp -r "$build/media/dvd" "$work/dvd"
chown -R nobody:nogroup "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
log=$work/log
pids=()       # the X server and the bus, for the whole run
player_pid="" # the player being measured, if any
cleanup() {
  local pid
  [ -z "$player_pid" ] || kill -KILL "$player_pid" 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ "${KEEP:-0}" = 1 ]; then echo "$me: work folder kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# 3. A private X server (black root: the probe needs a clean screen) and a session bus for nobody.
display=${BENCH_DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 90 119); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=:$n; break; }
  done
fi
[ -n "$display" ] || die "no free display number in :90..:119 (set BENCH_DISPLAY)"
Xvfb "$display" -screen 0 1024x768x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
pids+=("$xvfb")
export DISPLAY=$display
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done
xdotool getmouselocation >/dev/null 2>&1 || die "Xvfb did not start on $display (see $work/xvfb.log)"
xdotool mousemove "${pointer_at[@]}" # not over any window the players open

as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
bus=unix:path=$work/runtime/bus
"${as_nobody[@]}" dbus-daemon --session --address="$bus" --nofork --nopidfile >>"$log" 2>&1 &
pids+=("$!")
for _ in $(seq 100); do [ -S "$work/runtime/bus" ] && break; sleep 0.05; done

# One clean environment for every player.
player_env=(env -i "PATH=/usr/bin:/bin" "HOME=$work/home" "DISPLAY=$display" "XDG_RUNTIME_DIR=$work/runtime"
  "DBUS_SESSION_BUS_ADDRESS=$bus" "LANG=C.UTF-8" "VELTO_AUDIO_OUTPUT=adummy" "VELTO_SKINS_DIR=$here/skins")
vlc_args=(--no-qt-privacy-ask --no-video-title-show --aout=adummy --zoom=0.5169)
# Sets cmd to the command line of a player.
set_cmd() {
  case $1 in
    dvdplayer) cmd=("${as_nobody[@]}" "${player_env[@]}" "$work/bin/dvdplayer" --drive "$work/dvd") ;;
    vlc) cmd=("${as_nobody[@]}" "${player_env[@]}" vlc "${vlc_args[@]}" "dvd://$work/dvd") ;;
    vlc-x11) cmd=("${as_nobody[@]}" "${player_env[@]}" vlc "${vlc_args[@]}" --vout=xcb_x11 "dvd://$work/dvd") ;;
    *) die "unknown player $1 (dvdplayer, vlc, vlc-x11)" ;;
  esac
}

# The menu's button 1 frame spans x 196..523, y 196..263 of the 720x576 picture: from where it was seen,
# the picture's rectangle on screen (2 pixels inside its edges).
picture_region() { # X Y W H of the frame -> X,Y,W,H
  awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" 'BEGIN {
    sx = w / 328; sy = h / 68
    printf "%d,%d,%d,%d", x - 196 * sx + 2, y - 196 * sy + 2, 720 * sx - 4, 576 * sy - 4 }'
}

# The same user action starts title 1 everywhere: button 1 is the highlighted one when the menu opens.
activate() {
  # shellcheck disable=SC2034 # set by getwindowgeometry --shell
  local wid X Y WIDTH HEIGHT SCREEN WINDOW
  if [ "$1" = dvdplayer ]; then
    wid=$(xdotool search --onlyvisible --name '^Velto DVD$' | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    # The skin's activate key, table entry 26: twips 2925..3195 x 6165..6420.
    xdotool mousemove $((X + 204)) $((Y + 419)) click 1
  else
    wid=$(xdotool search --onlyvisible --name 'VLC media player' | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    # Keys go to the window under the pointer. The pointer stays on the menu bar: over the picture it
    # would move the disc's highlight to the button under it.
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 8)) key Return
  fi
  # The pointer leaves: no tooltip, no hover effect while measuring. Not to the top edge: there it would
  # sit on dvdplayer's parked full-screen bar band (see bench/README.md).
  xdotool mousemove "${pointer_at[@]}"
}

cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; } # user+sys of all its threads
hz=$(getconf CLK_TCK)

# Starts a player under GNU time, waits for its menu and starts title 1; sets player_pid, time_pid, box.
start_title() { # player tag
  local name=$1 tag=$2 seen cmd
  set_cmd "$name"
  /usr/bin/time -f '%U %S %e' -o "$work/time.$tag" "${cmd[@]}" >>"$log" 2>&1 &
  time_pid=$!
  # setpriv and env exec into the player: it is time's only child.
  player_pid=""
  for _ in $(seq 200); do
    player_pid=$(pgrep -P "$time_pid" || true)
    [ -n "$player_pid" ] && break
    sleep 0.01
  done
  [ -n "$player_pid" ] || die "$name: did not start"
  seen=$("$probe" --timeout 30 seen) || die "$name: no disc menu on screen"
  box=${seen#*box }
  activate "$name"
  "$probe" --timeout 10 gone >/dev/null || die "$name: the menu stayed on screen"
  # Title 2's test card has a pure yellow block; title 1's bars are 75% colours.
  if "$probe" --run 30 --timeout 0.5 seen >/dev/null; then die "$name: title 2 started instead of title 1"; fi
}

stop_player() {
  kill -TERM "$player_pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$player_pid" 2>/dev/null || break; sleep 0.05; done
  kill -KILL "$player_pid" 2>/dev/null || true
  wait "$time_pid" 2>/dev/null || true
  player_pid=""
  sleep 0.5 # its windows leave the screen
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
minimum() { sort -g | head -n1; }
column() { awk -v c="$2" '{ print $c }' "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }'; }

echo "machine: $(nproc) cores, $(uptime | sed 's/.*load average/load average/') (before)"
echo "dvdplayer: $build/dvdplayer/dvdplayer ($(git -C "$here" log -1 --format=%h 2>/dev/null || echo '?'))," \
  "VLC $(dpkg-query -W -f='${Version}' vlc 2>/dev/null || echo '?')"
echo "X server: Xvfb $display 1024x768x24; players: ${players[*]}"

# 4. Launch -> first menu frame.
for name in "${players[@]}"; do # warm-up: caches, VLC's first-run files
  set_cmd "$name"
  "$probe" --timeout 30 launch -- "${cmd[@]}" >/dev/null 2>>"$log" || die "$name: no disc menu on screen"
  sleep 0.5
  : >"$work/launch.$name"
done
for i in $(seq "$runs"); do
  for name in "${players[@]}"; do
    set_cmd "$name"
    out=$("$probe" --timeout 30 --save "$work/frames/$name.$i.ppm" launch -- "${cmd[@]}" 2>>"$log") ||
      die "$name: no disc menu on screen (run $i)"
    awk '{ print $2 }' <<<"$out" >>"$work/launch.$name"
    sleep 0.5
  done
done
echo
echo "1. launch -> first disc-menu frame on screen, ms ($runs runs each)"
for name in "${players[@]}"; do
  printf '   %-10s min %7.1f  median %7.1f   (%s)\n' "$name" "$(minimum <"$work/launch.$name")" \
    "$(median <"$work/launch.$name")" "$(tr '\n' ' ' <"$work/launch.$name" | sed 's/ $//')"
done
for name in "${players[@]}"; do
  [ "$name" = dvdplayer ] || [ ! -s "$work/launch.dvdplayer" ] ||
    echo "   dvdplayer/$name (medians): $(ratio "$(median <"$work/launch.dvdplayer")" "$(median <"$work/launch.$name")")"
done

# 5. CPU, interleaved runs. A line per run: whole u+s, user, sys, wall, window u+s, X server in the window.
for name in "${players[@]}"; do : >"$work/cpu.$name"; done
for i in $(seq "$cpu_runs"); do
  for name in "${players[@]}"; do
    start_title "$name" "$name.$i"
    p0=$(cpu_ticks "$player_pid")
    x0=$(cpu_ticks "$xvfb")
    sleep "$play_seconds"
    p1=$(cpu_ticks "$player_pid")
    x1=$(cpu_ticks "$xvfb")
    stop_player
    read -r user sys wall <"$work/time.$name.$i"
    awk -v u="$user" -v s="$sys" -v e="$wall" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v hz="$hz" \
      'BEGIN { printf "%.2f %.2f %.2f %.2f %.2f %.2f\n", u + s, u, s, e, p / hz, x / hz }' >>"$work/cpu.$name"
  done
done
echo
echo "2. CPU seconds, $play_seconds s window of title 1 ($cpu_runs runs each, medians; title 1 plays 12 s, then"
echo "   the still disc menu; whole run = start-up + menu + window + exit, by GNU time)"
printf '   %-10s %13s %7s %7s %7s %13s %12s\n' "" "whole run u+s" user sys wall "window u+s" "X in window"
for name in "${players[@]}"; do
  printf '   %-10s %13.2f %7.2f %7.2f %7.2f %13.2f %12.2f\n' "$name" \
    "$(column "$work/cpu.$name" 1 | median)" "$(column "$work/cpu.$name" 2 | median)" \
    "$(column "$work/cpu.$name" 3 | median)" "$(column "$work/cpu.$name" 4 | median)" \
    "$(column "$work/cpu.$name" 5 | median)" "$(column "$work/cpu.$name" 6 | median)"
done
for name in "${players[@]}"; do
  [ "$name" = dvdplayer ] || [ ! -s "$work/cpu.dvdplayer" ] || {
    ours_w=$(column "$work/cpu.dvdplayer" 5 | median) theirs_w=$(column "$work/cpu.$name" 5 | median)
    ours_x=$(column "$work/cpu.dvdplayer" 6 | median) theirs_x=$(column "$work/cpu.$name" 6 | median)
    echo "   dvdplayer/$name: whole run $(ratio "$(column "$work/cpu.dvdplayer" 1 | median)" \
      "$(column "$work/cpu.$name" 1 | median)"), window $(ratio "$ours_w" "$theirs_w"), window with the X" \
      "server $(ratio "$(awk -v a="$ours_w" -v b="$ours_x" 'BEGIN { print a + b }')" \
      "$(awk -v a="$theirs_w" -v b="$theirs_x" 'BEGIN { print a + b }')")"
  }
done

# 6. Frames on screen per second, one run each, from the title's second second.
echo
echo "3. frames reaching the screen in the picture area per second (title 1, $fps_seconds s; the disc has 25)"
for name in "${players[@]}"; do
  start_title "$name" "$name.fps"
  read -r bx by bw bh <<<"$box"
  region=$(picture_region "$bx" "$by" "$bw" "$bh")
  sleep 0.5
  changes=$("$probe" --region "$region" count-changes "$fps_seconds" | awk '{ print $2 }')
  stop_player
  printf '   %-10s %5.1f frames/s   (picture %s)\n' "$name" "$(awk -v n="$changes" -v s="$fps_seconds" \
    'BEGIN { print n / s }')" "$region"
done
echo
echo "machine: $(uptime | sed 's/.*load average/load average/') (after)"
