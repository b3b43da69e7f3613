#!/usr/bin/env bash
# help-matches-docs.sh DRIFT DOC: every option, script command and condition that the automation
# page documents is printed by `drift --help`, and the other way round, so that neither grows a
# word the other lacks.
set -u
drift=$1 doc=$2
help=$("$drift" --help) || { echo "FAIL: drift --help exited $?"; exit 1; }
fails=0

# The page's words: the first word of each `code` span in the first cell of a table's rows,
# between the heading that opens the table and the next heading.
doc_words() {  # heading-pattern
  awk -v h="$1" '/^#/ { on = ($0 ~ h) } on && /^\| `/ {
      cell = $0; sub(/^\| /, "", cell); sub(/ \|.*/, "", cell)
      while (match(cell, /`[^`]+`/)) {
        w = substr(cell, RSTART + 1, RLENGTH - 2); sub(/ .*/, "", w); sub(/,$/, "", w); print w
        cell = substr(cell, RSTART + RLENGTH)
      }
    }' "$doc" | sort -u
}
# --help's words: the first word of each entry (two blanks in) of a section, and each word after
# " | " that starts another form of the same entry.
help_words() {  # first-line-pattern end-pattern
  printf '%s\n' "$help" | awk -v a="$1" -v b="$2" '$0 ~ a { on = 1; next } on && $0 ~ b { on = 0 }
      on && /^  [^ ]/ {
        line = $0; sub(/^  /, "", line); n = split(line, part, / \| /)
        for (i = 1; i <= n; i++) { w = part[i]; sub(/ .*/, "", w); sub(/,$/, "", w)
          if (i == 1 || w ~ /^[a-z]+$/) print w }
      }' | sort -u
}
compare() {  # what doc-words help-words
  local extra
  extra=$(comm -23 <(printf '%s\n' "$2") <(printf '%s\n' "$3") | tr '\n' ' ')
  [ -z "$extra" ] || { echo "FAIL: $1 documented but not in --help: $extra"; fails=1; }
  extra=$(comm -13 <(printf '%s\n' "$2") <(printf '%s\n' "$3") | tr '\n' ' ')
  [ -z "$extra" ] || { echo "FAIL: $1 in --help but not documented: $extra"; fails=1; }
}

options_doc=$(doc_words '^## Command line' | grep '^--')
options_help=$(help_words '^options:' '^$' | grep '^--')
# "--help, --version" is one row on the page and one entry in --help.
options_help=$(printf '%s\n%s\n' "$options_help" --version | sort -u)
compare "options:" "$options_doc" "$options_help"
# Commands with two forms (pointer X Y | pointer down) count once; "up"/"down"/"move" are forms.
commands_doc=$(doc_words '^## Scripts')
commands_help=$(help_words '^script commands' '^conditions:' |
  grep -Ev '^(up|down|move|disconnect|off)$' | sort -u)
conditions_doc=$(awk '/^Conditions:/ { on = 1 } on' "$doc" | awk '/^\| `/ {
    cell = $0; sub(/^\| /, "", cell); sub(/ \|.*/, "", cell)
    while (match(cell, /`[^`]+`/)) { w = substr(cell, RSTART + 1, RLENGTH - 2); sub(/ .*/, "", w); print w
      cell = substr(cell, RSTART + RLENGTH) } }
    /^## / && NR > 1 { exit }' | sort -u)
commands_doc=$(comm -23 <(printf '%s\n' "$commands_doc") <(printf '%s\n' "$conditions_doc"))
compare "script commands:" "$commands_doc" "$commands_help"
conditions_help=$(help_words '^conditions:' '^$')
compare "conditions:" "$conditions_doc" "$conditions_help"

[ $fails -eq 0 ] && echo "help and the automation page agree"
exit $fails
