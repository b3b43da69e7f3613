#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, and only those missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libbullet-dev libimgui-dev libstb-dev libglm-dev libepoxy-dev
  libsqlite3-dev nlohmann-json3-dev libmeshoptimizer-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core libgl1-mesa-dri xvfb xauth clang-format clang-tidy
  clang libclang-rt-dev llvm
  x11-utils lintian desktop-file-utils appstream librsvg2-bin
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${missing[@]}"
