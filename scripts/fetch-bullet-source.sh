#!/usr/bin/env bash
# fetch-bullet-source.sh DIR: Debian's source package of Bullet (the version libbullet-dev is
# built from, with Debian's patches applied) unpacked into DIR, for builds that compile Bullet
# themselves (see cmake/BulletFromSource.cmake). apt checks the files against the archive's
# signed index. Needs deb-src entries: as root they are added for Debian's own archive when
# missing, otherwise the message says what to add.
set -euo pipefail
dest=$1
[ -f "$dest/src/btBulletDynamicsAll.cpp" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fetch() { (cd "$work" && apt-get source -q bullet >"$work/apt.log" 2>&1); }
if ! fetch; then
  sources=/etc/apt/sources.list.d/debian.sources
  if [ "$(id -u)" -ne 0 ] || [ ! -f "$sources" ]; then
    cat "$work/apt.log" >&2
    echo "fetch-bullet-source.sh: apt-get source bullet failed; add a deb-src line for Debian's" \
      "archive to apt's sources (and run apt-get update), or pass -DDRIFT_BULLET_SOURCE_DIR=<unpacked bullet source>" >&2
    exit 1
  fi
  sed 's/^Types: deb$/Types: deb-src/' "$sources" >/etc/apt/sources.list.d/debian-src.sources
  apt-get update -q >/dev/null
  fetch || { cat "$work/apt.log" >&2; echo "fetch-bullet-source.sh: apt-get source bullet failed" >&2; exit 1; }
fi
unpacked=$(find "$work" -maxdepth 1 -type d -name 'bullet*' | head -1)
[ -f "$unpacked/src/btBulletDynamicsAll.cpp" ] || { echo "fetch-bullet-source.sh: no Bullet source in the package" >&2; exit 1; }
mkdir -p "$(dirname "$dest")"
rm -rf "$dest"
mv "$unpacked" "$dest"
