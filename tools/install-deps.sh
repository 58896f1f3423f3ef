#!/usr/bin/env bash
# Installs every Debian 12 package the project builds, tests and runs with.
# Safe to run again: apt skips what is already there.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # engine libraries
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libepoxy-dev libglm-dev
  libbullet-dev librecast-dev libopenal-dev libtweeny-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libfmt-dev libcli11-dev
  libstb-dev fonts-dejavu-core
  # tests and benchmarks; strace kills runs at each write, clang builds the fuzz targets
  libgtest-dev libgmock-dev libbenchmark-dev strace clang-14 python3
  # the local https server of the country-lookup tests
  openssl
  # windowed runs and screenshots on machines without a display
  xvfb xauth libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
