#!/usr/bin/env bash
# check-layers.sh [ROOT]: fails (exit 1, one line per fault) when a source file of the game
# includes from a layer above its own, or when a file outside engine/ includes a header of the
# libraries only the engine may use (SDL, OpenGL/epoxy, Bullet, SQLite, Dear ImGui, meshoptimizer).
#
# Layers, top to bottom: app -> content -> game -> vehicle -> touch | adnet -> engine. A folder may
# include from its own layer and from those below it; touch and adnet sit side by side and do not
# include each other. Tests and benchmarks sit above everything and may include any layer.
#
# content/ is split into rooms with an order of their own, bottom to top:
# base -> track -> trackscene | car -> race | ads -> menu -> start. A room includes from itself and the
# rooms below; trackscene and car, race and ads sit side by side.
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

declare -A rank=([engine]=0 [touch]=1 [adnet]=1 [vehicle]=2 [game]=3 [content]=4 [app]=5)
declare -A room_rank=([base]=0 [track]=1 [trackscene]=2 [car]=2 [race]=3 [ads]=3 [menu]=4 [start]=5)

# The room of a path under content/ ("content/race/RaceHud.h" -> race), or nothing.
room_of() {
    local rest=${1#content/}
    [ "$rest" = "$1" ] && return
    [ "${rest%%/*}" = "$rest" ] && return
    echo "${rest%%/*}"
}

# Headers of the libraries behind the engine, by the path an include names.
engine_only='^(SDL[^/]*\.h|SDL2/.*|GL/.*|GLES[0-9]*/.*|KHR/.*|epoxy/.*|bullet/.*|btBulletDynamicsCommon\.h|btBulletCollisionCommon\.h|BulletCollision/.*|BulletDynamics/.*|LinearMath/.*|sqlite3\.h|imgui[^/]*\.h|imgui/.*|backends/imgui.*|meshoptimizer\.h)$'

faults=0
report() {
    echo "$1"
    faults=$((faults + 1))
}

# The engine's own suites (tests/<engine subsystem>/) may build the library types it takes.
may_use_libraries() {
    case $1 in
        engine/*) return 0 ;;
        tests/*/*)
            local suite=${1#tests/}
            [ -d "engine/${suite%%/*}" ] ;;
        *) return 1 ;;
    esac
}

dirs=()
for d in app content game vehicle touch adnet engine tests bench; do [ -d "$d" ] && dirs+=("$d"); done
while IFS=: read -r file line included; do
    [[ $file == tests/layers/* ]] && continue  # the check's own broken fixtures
    folder=${file%%/*}
    own=${rank[$folder]:--1}
    if [[ $included =~ $engine_only ]] && ! may_use_libraries "$file"; then
        report "$file:$line: includes $included; only engine/ may use that library"
        continue
    fi
    target=${included%%/*}
    [ "$target" = "$included" ] && continue
    if [ "$folder" = content ] && [ "$target" = content ]; then
        mine=$(room_of "$file")
        other=$(room_of "$included")
        if [ -n "$mine" ] && [ -n "$other" ] && [ "$mine" != "$other" ]; then
            a=${room_rank[$mine]:--1}
            b=${room_rank[$other]:--1}
            if [ "$a" -lt 0 ] || [ "$b" -lt 0 ]; then
                report "$file:$line: includes $included; content/$mine/ or content/$other/ is not a known room"
            elif [ "$b" -ge "$a" ]; then
                report "$file:$line: includes $included from content/$other/, which is not below content/$mine/"
            fi
        fi
        continue
    fi
    theirs=${rank[$target]:--1}
    if [ "$own" -ge 0 ] && [ "$theirs" -ge 0 ] && [ "$target" != "$folder" ] && [ "$theirs" -ge "$own" ]; then
        report "$file:$line: includes $included from $target/, which is not below $folder/"
    fi
done < <(grep -rnE --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.c' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${dirs[@]}" |
         sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1:\2:\3/' |
         sort -t: -k1,1 -k2,2n)

if [ "$faults" -gt 0 ]; then
    echo "layer check: $faults fault(s)"
    exit 1
fi
echo "layer check: every include points down"
