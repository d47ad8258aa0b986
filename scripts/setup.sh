#!/usr/bin/env bash
# Installs every Debian package Velunor needs; the package list lives only here.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang-16 libclang-rt-16-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  g++-aarch64-linux-gnu qemu-user
  rapidjson-dev libpng-dev libjpeg-dev libfreetype-dev libtinyxml2-dev zlib1g-dev
  libvorbis-dev libsdl2-dev librsvg2-dev
  fonts-dejavu-core fonts-wqy-microhei libfontconfig-dev
  openjdk-17-jdk-headless
  vorbis-tools xvfb xauth
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
