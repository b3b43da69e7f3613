#!/usr/bin/env bash
# ci-install-check.sh [BUILD]: the game as a player gets it. Installs a built tree into a staging
# root (DESTDIR) under /usr, checks that the installed program holds no path of this source tree
# and plays from its installed files alone (`drift --help` and a bot race to the finish, headless),
# validates the desktop entry and the AppStream metadata, then builds the .deb and runs lintian on
# it. Builds the game and its manual page if needed, never the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source_dir=$(pwd -P)
started=$SECONDS
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "ci-install-check: FAIL: $*" >&2; exit 1; }

cmake --build "$build" -j "${JOBS:-4}" --target drift drift_manpage >/dev/null
DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null
drift=$stage/usr/games/drift
[ -x "$drift" ] || fail "no program at usr/games/drift in the staging root"

# The installed files must not lead back here: no source path in the program, none in what it reads.
if grep -rlaF "$source_dir" "$stage" >/dev/null; then
  fail "installed files hold the source path $source_dir: $(grep -rlaF "$source_dir" "$stage" | tr '\n' ' ')"
fi

help=$(env -u DRIFT_CONTENT_DIR "$drift" --help) || fail "installed drift --help exited $?"
case $help in *"usage:"*) ;; *) fail "installed drift --help printed no usage" ;; esac

# A whole race from the installed tracks and cars, run from elsewhere than the source tree.
data=$stage/player-data
cat > "$stage/race.script" <<'SCRIPT'
expect scene Race
frames 2
autodrive on
until active FinishCanvas 400
expect pref PuntosGanados > 0
SCRIPT
(cd "$stage" && env -u DRIFT_CONTENT_DIR "$drift" prefs --data-dir "$data" npa=1 levelActual=0 CocheActivar=0 &&
  env -u DRIFT_CONTENT_DIR "$drift" --headless --data-dir "$data" --scene Race \
    --script "$stage/race.script" --ad-fill-ms -1 2>"$stage/race.err") ||
  fail "the installed game did not finish a bot race: $(grep -v ': info: ' "$stage/race.err" | head -5)"
echo "installed game: --help and a headless bot race on track 1 to the finish ($(( $("$drift" prefs --data-dir "$data" PuntosGanados) )) points)"

desktop=$(find "$stage/usr/share/applications" -name '*.desktop')
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
metainfo=$(find "$stage/usr/share/metainfo" -name '*.metainfo.xml')
appstreamcli validate --no-net "$metainfo" >/dev/null ||
  fail "appstreamcli validate: $(appstreamcli validate --no-net "$metainfo" 2>&1 | head -5)"

rm -f "$build"/drift-zones_*.deb
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack could not build the .deb"
deb=$(ls "$build"/drift-zones_*.deb)
# Errors fail the stage; warnings are listed (README names the ones that are known).
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian found errors in $deb"
echo "ci-install-check: $deb built and checked in $((SECONDS - started)) s"
