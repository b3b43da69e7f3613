#!/usr/bin/env bash
# check-simulation-math.sh NM ALLOWED ARCHIVE...: fails when an object of the simulation's
# libraries calls one of the C library's transcendental functions (sin, atan2f, tanh, pow, ...).
# Their answers differ between CPUs and C libraries by an ulp here and there, which parts a
# recorded run from its re-drive on another CPU; the simulation calls engine/core/PortableMath.h
# instead. The calls are read off the built objects (undefined symbols), so inlined library code
# (glm's angleAxis, std::sin from a header) is caught as well as a direct call. ALLOWED lists the
# objects of those libraries that draw or play sound only, one "Name.cpp.o" a line ('#' comments).
set -euo pipefail
nm=$1
allowed=$2
shift 2
names='sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|sincos|exp|exp2|exp10|expm1'
names+='|log|log2|log10|log1p|pow|cbrt|hypot|erf|erfc|lgamma|tgamma'
pattern="^(__)?($names)(f|l)?(_finite)?(@.*)?\$"
mapfile -t skip < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$allowed" | grep -v '^$' || true)
found=0
for archive in "$@"; do
  [ -f "$archive" ] || { echo "check-simulation-math.sh: no such archive: $archive"; exit 2; }
  object=
  while read -r line; do
    case $line in
      *.o:) object=${line%:}; continue ;;
      '') continue ;;
    esac
    symbol=${line##* }
    [[ $symbol =~ $pattern ]] || continue
    for s in "${skip[@]}"; do [ "$object" = "$s" ] && continue 2; done
    echo "$(basename "$archive") $object: calls $symbol (use engine::portable::${BASH_REMATCH[2]})"
    found=1
  done < <("$nm" -u "$archive")
done
[ "$found" -eq 0 ] && echo "simulation objects call no C library transcendental"
exit "$found"
