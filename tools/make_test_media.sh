#!/usr/bin/env bash
# Generates every file the tests and the demo play into OUT_DIR (normally build/media).
#
# Usage: tools/make_test_media.sh OUT_DIR
#
# Everything is synthesized here (ffmpeg test sources, dvdauthor/spumux, genisoimage), nothing is
# downloaded, and the output is byte-for-byte the same on every run with the same tool versions:
# bit-exact muxing, single-threaded encoders (slice layout depends on the thread count), fixed
# seeds, frozen clocks. A stamp holding the hash of this script, the tool versions and the font
# makes a second run return at once; the layout is listed in tests/support/test_media.h.
#
# Safe to run concurrently: one run builds into a temporary sibling folder under a lock and
# renames it into place; the others wait for the lock and then find the stamp up to date.
set -euo pipefail
export LC_ALL=C TZ=UTC

me=make_test_media.sh
die() { echo "$me: $*" >&2; exit 1; }

[ $# -eq 1 ] && [ -n "$1" ] || die "usage: $me OUT_DIR"
out=$(readlink -m -- "$1")
script=$(readlink -f "${BASH_SOURCE[0]}")
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# 1. Every tool must be there; a missing one is an install problem, said plainly.
for tool in ffmpeg dvdauthor spumux genisoimage faketime openssl flock sha256sum od dd; do
  command -v "$tool" >/dev/null 2>&1 || die "missing tool '$tool' (run tools/install_deps.sh)"
done
[ -r "$font" ] || die "missing font $font (package fonts-dejavu-core; run tools/install_deps.sh)"

# 2. The stamp: same script, same tools, same font => same bytes, so an existing tree is reused.
stamp=$({
  cat "$script"
  ffmpeg -hide_banner -version
  dvdauthor -h 2>&1 | sed -n 1p || true
  spumux -h 2>&1 | sed -n 1p || true
  genisoimage -version 2>&1 || true
  dpkg-query -W -f='${Version}\n' faketime 2>/dev/null || true
  openssl version
  sha256sum <"$font"
} | sha256sum | cut -d' ' -f1)
up_to_date() { [ "$(cat "$out/.stamp" 2>/dev/null)" = "$stamp" ]; }
if up_to_date; then
  echo "$me: test media up to date in $out"
  exit 0
fi

mkdir -p "$(dirname "$out")"
exec 9>"$out.lock"
flock 9
if up_to_date; then
  echo "$me: test media up to date in $out (made by a concurrent run)"
  exit 0
fi

started=$(date +%s.%N)
# 3. The ffmpeg build must have what the steps use (Debian's does; a minimal build may not).
filters=$(ffmpeg -hide_banner -filters 2>/dev/null) encoders=$(ffmpeg -hide_banner -encoders 2>/dev/null)
for need in drawtext geq aevalsrc testsrc testsrc2 smptebars smptehdbars; do
  grep -q " $need " <<<"$filters" || die "ffmpeg lacks the $need filter"
done
for need in libx264 libmp3lame aac ac3 mp2 mpeg1video mpeg2video mpeg4 gif; do
  grep -q " $need " <<<"$encoders" || die "ffmpeg lacks the $need encoder"
done
# Under the lock nobody else is using build leftovers: clear what a killed run may have left.
rm -rf "$out".tmp.* "$out".old.*
work=$(mktemp -d "$out.tmp.XXXXXX")
pids=()
cleanup() {
  [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
chmod 755 "$work"
logs=$work/.logs
mkdir "$logs"
cd "$work"

bitexact=(-fflags +bitexact -flags:v +bitexact -flags:a +bitexact)
# ffmpeg with the common output options placed before the output file (the last argument).
ff() {
  local target=${*: -1}
  ffmpeg -hide_banner -nostdin -loglevel error -y -filter_threads 1 "${@:1:$#-1}" \
    -threads 1 "${bitexact[@]}" "$target"
}
# Hard link when the file system allows it (same bytes, no extra space), else a copy.
same() { ln -f "$1" "$2" 2>/dev/null || cp -f "$1" "$2"; }
# drawtext with the fixed font; the rest of the options follow.
text() { printf "drawtext=fontfile=%s:fontcolor=white:%s" "$font" "$1"; }
frame_counter() { text "text='frame %{n}':fontsize=$1:box=1:boxcolor=black@0.6:x=(w-tw)/2:y=h-th-$2"; }
# Flat bars compress far better than the busy test patterns; a square crossing them shows motion.
moving_square() { text "text='■':fontsize=64:x='mod(n*12,660)':y=300"; }

# --- steps (each runs in its own background job) -------------------------------------------------

# The MPEG-1 clip, the tiny per-extension samples, the broken files and the demo, all derived from it.
files_step() {
  mkdir -p ext bad/no_video_ts demo
  ff -f lavfi -i "testsrc=s=320x240:r=25:d=5,$(frame_counter 36 12)" \
     -f lavfi -i "aevalsrc=0.4*sin(2*PI*440*t):s=44100:d=5:c=stereo" \
     -c:v mpeg1video -b:v 600k -g 12 -bf 2 -c:a mp2 -b:a 128k -f mpeg clip_mpeg1.mpg

  # One second of small MPEG-1 for every extension that has no cheaper real form.
  ff -f lavfi -i "testsrc=s=160x120:r=25:d=1" -f lavfi -i "aevalsrc=0.4*sin(2*PI*330*t):s=44100:d=1:c=stereo" \
     -c:v mpeg1video -b:v 200k -g 12 -c:a mp2 -b:a 64k -f mpeg ext/sample.mpg
  for e in mpeg mpe mvb pv2 p2v; do same ext/sample.mpg "ext/sample.$e"; done
  ff -i ext/sample.mpg -c copy -f vcd ext/sample.dat
  ff -i ext/sample.mpg -map 0:v -c copy -f mpeg1video ext/sample.m1v
  ff -f lavfi -i "testsrc=s=160x120:r=25:d=1" -f lavfi -i "aevalsrc=0.4*sin(2*PI*330*t):s=48000:d=1:c=stereo" \
     -c:v mpeg2video -b:v 300k -g 12 -c:a ac3 -b:a 96k -f vob ext/sample.vob
  ff -f lavfi -i "aevalsrc=0.4*sin(2*PI*330*t):s=44100:d=1:c=stereo" -c:a mp2 -b:a 64k -f mp2 ext/sample.mp2
  same ext/sample.mp2 ext/sample.mpa
  ff -f lavfi -i "testsrc=s=160x120:r=25:d=1" -f lavfi -i "aevalsrc=0.4*sin(2*PI*330*t):s=44100:d=1:c=stereo" \
     -c:v mpeg4 -q:v 8 -c:a mp2 -b:a 64k -f avi ext/sample.avi
  ff -f lavfi -i "testsrc=s=160x120:r=25:d=1" -f lavfi -i "aevalsrc=0.4*sin(2*PI*330*t):s=44100:d=1:c=stereo" \
     -c:v mpeg4 -q:v 8 -c:a aac -b:a 64k -f mov ext/sample.mov
  same ext/sample.mov ext/sample.qt
  ff -f lavfi -i "testsrc=s=160x120:r=10:d=1" -pix_fmt rgb8 -f gif ext/sample.gif

  # Broken inputs: each must be refused or skipped, never crash or hang a player.
  echo "This is a text file with a video extension; no player can decode it." >bad/not_video.avi
  # AES-128-CTR over zeros with a fixed key is a seeded pseudo-random stream, identical every run.
  head -c 307200 /dev/zero |
    openssl enc -aes-128-ctr -nosalt -K 000102030405060708090a0b0c0d0e0f -iv 00000000000000000000000000000000 \
      >bad/random.mpg
  [ "$(stat -c %s bad/random.mpg)" -eq 307200 ] || die "bad/random.mpg has the wrong size"
  head -c $(($(stat -c %s clip_mpeg1.mpg) * 40 / 100)) clip_mpeg1.mpg >bad/truncated.mpg
  printf 'FILE "missing_bin.bin" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n' >bad/missing_bin.cue
  echo "An unrelated file in a folder without VIDEO_TS." >bad/no_video_ts/readme.txt

  same clip_mpeg1.mpg demo/demo.mpg
}

# H.264 + AAC in MP4, exactly 10 s: 300 frames at 30 fps, and 48 kHz AAC whose edit list ends at 10 s.
hd_step() {
  ff -f lavfi -i "testsrc2=s=1280x720:r=30:d=10,$(frame_counter 64 24)" \
     -f lavfi -i "aevalsrc=0.4*sin(2*PI*440*t):s=48000:d=10:c=stereo" \
     -c:v libx264 -preset veryfast -crf 34 -g 30 -pix_fmt yuv420p -c:a aac -b:a 64k \
     -movflags +faststart clip_720p.mp4
}

# Stereo tones (left 440 Hz, right 1000 Hz) and the three-track audio CD image.
audio_step() {
  local split="aevalsrc=0.5*sin(2*PI*440*t)|0.5*sin(2*PI*1000*t):s=44100:d=5:c=stereo"
  ff -f lavfi -i "$split" -c:a pcm_s16le tone.wav
  ff -f lavfi -i "$split" -c:a libmp3lame -b:a 128k -joint_stereo 0 tone.mp3

  # Raw CD-DA: 44.1 kHz 16-bit stereo little-endian; whole seconds are whole 2352-byte sectors
  # (75 per second), so the tracks start at 00:00:00, 00:04:00 and 00:09:00.
  mkdir -p cdda
  local n=0 seconds hz start=0
  : >cdda/disc.bin
  {
    echo 'FILE "disc.bin" BINARY'
    for spec in 4:440 5:660 6:880; do
      seconds=${spec%%:*} hz=${spec##*:} n=$((n + 1))
      ff -f lavfi -i "aevalsrc=0.4*sin(2*PI*$hz*t):s=44100:d=$seconds:c=stereo" -c:a pcm_s16le -f s16le cdda/track.raw
      [ "$(stat -c %s cdda/track.raw)" -eq $((seconds * 75 * 2352)) ] || die "CD track $n is not whole sectors"
      cat cdda/track.raw >>cdda/disc.bin
      printf '  TRACK %02d AUDIO\n    INDEX 01 %02d:%02d:00\n' "$n" $((start / 60)) $((start % 60))
      start=$((start + seconds))
    done
  } >cdda/disc.cue
  rm cdda/track.raw
}

# Video CD tracks: MPEG-1 system streams with VCD packets; track N lasts 2.0 + 0.2*N s, shows
# "TRACK N" on its own background colour and plays a tone of 200*(N+1) Hz.
vcd_step() {
  mkdir -p vcd/MPEGAV vcd25/MPEGAV
  local colors=(0x802020 0x208020 0x202080 0x808020 0x802080) n duration
  for n in 1 2 3 4 5; do
    duration=$(printf '%d.%d' $(((20 + 2 * n) / 10)) $(((20 + 2 * n) % 10)))
    ff -f lavfi -i "color=c=${colors[n - 1]}:s=352x288:r=25:d=$duration,$(text "text='TRACK $n':fontsize=72:x=(w-tw)/2:y=(h-th)/2-30"),$(frame_counter 28 16)" \
       -f lavfi -i "aevalsrc=0.4*sin(2*PI*$((200 * (n + 1)))*t):s=44100:d=$duration:c=stereo" \
       -c:v mpeg1video -b:v 500k -g 12 -bf 2 -c:a mp2 -b:a 224k -f vcd "vcd/MPEGAV/AVSEQ0$n.DAT"
  done
  ff -f lavfi -i "color=c=0x404040:s=352x288:r=25:d=1,$(text "text='VCD 25':fontsize=64:x=(w-tw)/2:y=(h-th)/2")" \
     -f lavfi -i "aevalsrc=0.4*sin(2*PI*500*t):s=44100:d=1:c=stereo" \
     -c:v mpeg1video -b:v 300k -g 12 -c:a mp2 -b:a 128k -f vcd vcd25/MPEGAV/AVSEQ01.DAT
  for n in $(seq -w 2 25); do same vcd25/MPEGAV/AVSEQ01.DAT "vcd25/MPEGAV/AVSEQ$n.DAT"; done
}

# genisoimage stamps the UDF volume set identifier with clock() (CPU time), which no clock freeze
# reaches: set that half of the identifier to zeros in both descriptor sequences and re-seal each
# descriptor (CRC-16/CCITT over bytes 16..511, tag checksum over bytes 0..15).
byte_at() { od -An -v -tu1 -j "$2" -N "${3:-1}" "$1" | tr -s ' \n' ' '; }
put_byte() { printf "\\$(printf %03o "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
seal_udf_volume_set_id() {
  local iso=$1 field pvd b crc sum i
  local -a v
  for field in 16 24; do # main and reserve volume descriptor sequence extents in the anchor (sector 256)
    read -ra v <<<"$(byte_at "$iso" $((256 * 2048 + field + 4)) 4)"
    pvd=$(((v[0] | v[1] << 8 | v[2] << 16 | v[3] << 24) * 2048))
    read -ra v <<<"$(byte_at "$iso" "$pvd" 2)"
    [ "${v[0]}" -eq 1 ] && [ "${v[1]}" -eq 0 ] || die "dvd.iso: no UDF primary volume descriptor where the anchor points"
    printf '00000000' | dd of="$iso" bs=1 seek=$((pvd + 81)) conv=notrunc status=none
    crc=0
    for b in $(byte_at "$iso" $((pvd + 16)) 496); do
      crc=$((crc ^ (b << 8)))
      for _ in 1 2 3 4 5 6 7 8; do
        if ((crc & 0x8000)); then crc=$((((crc << 1) ^ 0x1021) & 0xffff)); else crc=$(((crc << 1) & 0xffff)); fi
      done
    done
    put_byte "$iso" $((pvd + 8)) $((crc & 0xff))
    put_byte "$iso" $((pvd + 9)) $((crc >> 8))
    read -ra v <<<"$(byte_at "$iso" "$pvd" 16)"
    sum=0
    for i in 0 1 2 3 5 6 7 8 9 10 11 12 13 14 15; do sum=$(((sum + v[i]) & 0xff)); done
    put_byte "$iso" $((pvd + 4)) "$sum"
  done
}

# DVD-Video: a still VMGM menu with two buttons (spumux), title 1 (3 chapters of 4 s, audio en 440 Hz
# and fr 880 Hz, English image subtitles) and title 2 (2 chapters of 4 s, audio en 660 Hz), each
# returning to the menu when it ends; then the same folder as a UDF image.
dvd_step() {
  mkdir -p dvdsrc
  cd dvdsrc
  local mpeg2=(-c:v mpeg2video -pix_fmt yuv420p -s 720x576 -r 25 -aspect 4:3 -g 10 -bf 2 -sc_threshold 1000000000
    -flags:v +cgop -b:v 500k -maxrate 6000k -bufsize 1835008 -c:a ac3 -b:a 96k -f dvd -muxrate 10080000
    -packetsize 2048)
  local quantize="geq=r='255*gt(r(X,Y),127)':g='255*gt(g(X,Y),127)':b='255*gt(b(X,Y),127)':a='255*gt(alpha(X,Y),127)'"
  local b1='(between(X,196,523)*between(Y,196,263)-between(X,200,519)*between(Y,200,259))'
  local b2='(between(X,196,523)*between(Y,296,363)-between(X,200,519)*between(Y,300,359))'

  # 1. Menu: labels in the video, button frames in the overlay (grey normal, yellow highlighted,
  #    red selected; at most three colours plus transparency, so no anti-aliasing in the overlay).
  ff -f lavfi -i "color=c=0x203060:s=720x576:r=25:d=1,$(text "text='Velto Test DVD':fontsize=48:x=(w-tw)/2:y=80"),$(text "text='Title 1':fontsize=40:x=(w-tw)/2:y=210"),$(text "text='Title 2':fontsize=40:x=(w-tw)/2:y=310")" \
     -f lavfi -i "anullsrc=r=48000:cl=stereo" -t 1 "${mpeg2[@]}" menu_bg.mpg
  ff -f lavfi -i "color=c=black:s=720x576,format=rgba,geq=r=128:g=128:b=128:a='255*($b1+$b2)'" -frames:v 1 menu_normal.png
  ff -f lavfi -i "color=c=black:s=720x576,format=rgba,geq=r=255:g=255:b=0:a='255*($b1+$b2)'" -frames:v 1 menu_highlight.png
  ff -f lavfi -i "color=c=black:s=720x576,format=rgba,geq=r=255:g=48:b=48:a='255*($b1+$b2)'" -frames:v 1 menu_select.png
  cat >menu.xml <<'EOF'
<subpictures format="PAL">
 <stream>
  <spu start="00:00:00.00" force="yes" image="menu_normal.png" highlight="menu_highlight.png" select="menu_select.png">
   <button name="b1" x0="196" y0="196" x1="524" y1="264" up="b1" down="b2" left="b1" right="b1"/>
   <button name="b2" x0="196" y0="296" x1="524" y1="364" up="b1" down="b2" left="b2" right="b2"/>
  </spu>
 </stream>
</subpictures>
EOF
  spumux -m dvd menu.xml <menu_bg.mpg >menu.mpg

  # 2. Titles. Chapter points snap back to the GOP start at or before them: closed GOPs of exactly
  #    10 frames (with two B-frames a closed GOP is 3k+1 frames long) and no scene-cut key frames put
  #    a GOP start on every 0.4 s, so the 4 s chapter points are exact.
  ff -f lavfi -i "smptebars=s=720x576:r=25:d=12,$(moving_square),$(text "text='Title 1  Chapter %{eif\:floor(t/4)+1\:d}':fontsize=44:box=1:boxcolor=black:x=(w-tw)/2:y=40"),$(frame_counter 32 100)" \
     -f lavfi -i "aevalsrc=0.4*sin(2*PI*440*t):s=48000:d=12:c=stereo" \
     -f lavfi -i "aevalsrc=0.4*sin(2*PI*880*t):s=48000:d=12:c=stereo" \
     -map 0:v -map 1:a -map 2:a "${mpeg2[@]}" title1_av.mpg
  local n
  for n in 1 2 3; do
    ff -f lavfi -i "color=c=black@0:s=480x64,format=rgba,$(text "text='English subtitle $n':fontsize=36:shadowx=2:shadowy=2:shadowcolor=black:x=(w-tw)/2:y=12"),$quantize" \
       -frames:v 1 "sub$n.png"
  done
  cat >subs.xml <<'EOF'
<subpictures format="PAL">
 <stream>
  <spu start="00:00:00.50" end="00:00:03.50" image="sub1.png" xoffset="120" yoffset="496"/>
  <spu start="00:00:04.50" end="00:00:07.50" image="sub2.png" xoffset="120" yoffset="496"/>
  <spu start="00:00:08.50" end="00:00:11.50" image="sub3.png" xoffset="120" yoffset="496"/>
 </stream>
</subpictures>
EOF
  spumux -m dvd -s 0 subs.xml <title1_av.mpg >title1.mpg
  ff -f lavfi -i "smptehdbars=s=720x576:r=25:d=8,$(moving_square),$(text "text='Title 2  Chapter %{eif\:floor(t/4)+1\:d}':fontsize=44:box=1:boxcolor=black:x=(w-tw)/2:y=40"),$(frame_counter 32 100)" \
     -f lavfi -i "aevalsrc=0.4*sin(2*PI*660*t):s=48000:d=8:c=stereo" \
     -map 0:v -map 1:a "${mpeg2[@]}" title2.mpg

  # 3. Structure. Each title set's root menu forwards to the VMGM menu, so a "root menu" request
  #    from inside a title shows the same two buttons.
  cat >dvd.xml <<'EOF'
<dvdauthor jumppad="0">
 <vmgm>
  <menus lang="en">
   <video format="pal" aspect="4:3"/>
   <pgc entry="title">
    <vob file="menu.mpg" pause="inf"/>
    <button name="b1">jump title 1;</button>
    <button name="b2">jump title 2;</button>
   </pgc>
  </menus>
 </vmgm>
 <titleset>
  <menus>
   <pgc entry="root"><pre>jump vmgm menu;</pre></pgc>
  </menus>
  <titles>
   <video format="pal" aspect="4:3"/>
   <audio format="ac3" lang="en"/>
   <audio format="ac3" lang="fr"/>
   <subpicture lang="en"/>
   <pgc>
    <vob file="title1.mpg" chapters="0,0:04,0:08"/>
    <post>call vmgm menu;</post>
   </pgc>
  </titles>
 </titleset>
 <titleset>
  <menus>
   <pgc entry="root"><pre>jump vmgm menu;</pre></pgc>
  </menus>
  <titles>
   <video format="pal" aspect="4:3"/>
   <audio format="ac3" lang="en"/>
   <pgc>
    <vob file="title2.mpg" chapters="0,0:04"/>
    <post>call vmgm menu;</post>
   </pgc>
  </titles>
 </titleset>
</dvdauthor>
EOF
  VIDEO_FORMAT=PAL dvdauthor -o ../dvd -x dvd.xml
  cd ..
  rm -rf dvdsrc

  # 4. The image: fixed file times and a frozen clock make the ISO 9660 and UDF dates constant.
  find dvd -exec touch -h -d @946684800 {} +
  faketime -f '2000-01-01 00:00:00' genisoimage -quiet -dvd-video -udf -V VELTO_TEST_DVD -o dvd.iso dvd
  seal_udf_volume_set_id dvd.iso
}

# --- run ----------------------------------------------------------------------------------------------

names=()
start_step() {
  ("$1") >"$logs/$1.log" 2>&1 &
  pids+=($!)
  names+=("$1")
}
for step in hd_step dvd_step files_step vcd_step audio_step; do start_step "$step"; done
failed=()
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed+=("${names[$i]}")
  unset 'pids[i]' # reaped: its number may be reused, so it is never signalled again
done
if [ ${#failed[@]} -gt 0 ]; then
  for step in "${failed[@]}"; do
    echo "$me: step $step failed; its output:" >&2
    sed 's/^/  /' "$logs/$step.log" >&2
  done
  die "no media written to $out"
fi

rm -rf "$logs"
echo "$stamp" >.stamp
cd /
old=""
if [ -e "$out" ]; then
  old=$(mktemp -u "$out.old.XXXXXX")
  mv "$out" "$old"
fi
mv "$work" "$out"
[ -z "$old" ] || rm -rf "$old"

files=$(find "$out" -type f ! -name .stamp | wc -l)
size=$(du -sk "$out" | cut -f1)
seconds=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
echo "$me: $files files, $size KiB in $out, made in $seconds s"
