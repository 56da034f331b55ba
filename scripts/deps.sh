#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
# Quick when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-private-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools qt5-image-formats-plugins
  libogre-1.12-dev zlib1g-dev libgd-dev libgl-dev libglu1-mesa-dev libassimp-dev
  xvfb xauth libgl1-mesa-dri
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
  libpng-dev libtiff-dev libjpeg62-turbo-dev libpolyclipping-dev libmeshoptimizer-dev libxcb1-dev
  fonts-dejavu-core ffmpeg imagemagick
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
