#!/usr/bin/env bash
# Installs every Debian package the program, its tests and its tools need,
# and nothing when all of them are already there.
set -euo pipefail

packages=(
  # build tools
  g++ cmake make pkg-config ccache
  # libraries
  libsdl2-dev libsdl2-mixer-dev libstb-dev
  # run-time resources: the Japanese glyph set and a General MIDI soundfont
  unifont fluid-soundfont-gm
  # tests and benchmarks
  googletest libgtest-dev libbenchmark-dev libacl1-dev
  # a virtual X server, its core fonts (the message box's) and Xlib to read it
  xvfb xfonts-base libx11-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
