#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the programs and the tests need; does nothing when all are there.
set -euo pipefail
packages=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
  libvlc-dev vlc-plugin-base libvlc-bin libcdio-dev libdvdnav-dev libxcb1-dev
  fonts-wqy-microhei
  ffmpeg sox dvdauthor xvfb xauth imagemagick x11-utils x11-xserver-utils
  genisoimage faketime fonts-dejavu-core
  libbenchmark-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
