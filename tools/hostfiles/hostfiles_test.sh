#!/usr/bin/env bash
# Reads back what was made from the settings tables - each saver's
# XScreenSaver page, its manual page and its --help - and holds every option
# against what its settings table says (saver-hostfiles facts): the same
# options in all three and no other, the dialog's range in each, and on the
# XScreenSaver page the default of a missing value; and on every page the
# "Show frame rate" check box, whose --fps the program takes.
#
#   hostfiles_test.sh SAVER-HOSTFILES HOSTS-DIR KIND:PROGRAM...
set -u
tool="$1"; hosts="$2"; shift 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Each reader prints one line per option it finds: the option, then what the
# file says of it (its description joined into one line, or its numbers).
#
# --help: the entries of "Settings for this run only", continuation lines joined.
help_entries() {
  awk '/^Settings for this run only/ { on = 1; next } on && /^$/ { exit }
       on && /^  --/ { if (line) print line; line = substr($0, 3); next }
       on { line = line " " $0 } END { if (line) print line }'
}
# The manual page: the paragraphs of SETTINGS FOR ONE RUN, from the tag after
# .TP to the next .TP, with roff's minus signs read as hyphens.
man_entries() {
  awk '/^\.SH SETTINGS FOR ONE RUN/ { on = 1; next } on && /^\.SH/ { exit }
       !on { next } /^\.TP/ { if (line) print line; tag = 1; line = ""; next }
       line == "" && !tag { next }
       tag { gsub(/\\-/, "-"); line = $2; tag = 0; next } { line = line " " $0 }
       END { if (line) print line }' "$1"
}
# The manual's synopsis lines of the options.
man_synopsis() { grep '^\.RB \[' "$1" | sed 's/\\-/-/g'; }
# XScreenSaver's page: "OPTION LOW HIGH DEFAULT" for a number, "OPTION" for a choice.
xml_entries() {
  xmllint --xpath '//number/@arg | //number/@low | //number/@high | //number/@default |
                   //select/option/@arg-set' "$1" |
    awk -F'"' '/arg-set=/ { print $2; next } / arg=/ { if (n) print n; n = $2; sub(/ %$/, "", n); next }
               { n = n " " $2 } END { if (n) print n }'
}
# "MIN to MAX" in a text, also with a word in brackets after MIN: "0 (slow) to 4".
says_range() { [[ " $1 " =~ [^0-9]$2(\ \([a-z]+\))?\ to\ $3[^0-9] ]]; }

declare -A facts_of=()  # each kind's facts, asked once
for pair in "$@"; do
  kind="${pair%%:*}"; program="${pair#*:}"; name="$(basename "$program")"
  xml="$hosts/$name/$name.xml"; man="$hosts/$name/$name.6x"
  before=$failures
  if [ -z "${facts_of[$kind]-}" ]; then
    facts_of[$kind]="$("$tool" facts "$kind")" || { fail "saver-hostfiles facts $kind"; continue; }
  fi
  facts="${facts_of[$kind]}"
  help="$(env -u DISPLAY -u XSCREENSAVER_WINDOW "$program" --help)" || fail "$name --help"
  declare -A in_help=() in_man=() in_xml=()
  while read -r option text; do in_help[$option]="$text"; done < <(help_entries <<<"$help")
  while read -r option text; do in_man[$option]="$text"; done < <(man_entries "$man")
  while read -r option text; do in_xml[$option]="$text"; done < <(xml_entries "$xml")
  synopsis="$(man_synopsis "$man")"
  want="$(awk '{ print $2 }' <<<"$facts" | sort | xargs)"
  for file in help man xml; do
    declare -n found="in_$file"
    got="$(printf '%s\n' "${!found[@]}" | sort | xargs)"
    [ "$got" = "$want" ] || fail "$name: its $file offers $got; the table: $want"
  done
  while read -r type option value min max default; do
    [[ "$synopsis" == *" $option"* ]] || fail "$name.6x: $option is not in the synopsis"
    [ "$type" = number ] || continue
    [ "${in_xml[$option]-}" = "$min $max $default" ] ||
      fail "$name.xml: $option has low, high, default '${in_xml[$option]-}'; $value in the table: $min $max $default"
    says_range "${in_help[$option]-}" "$min" "$max" || fail "$name --help: $option does not say $min to $max"
    says_range "${in_man[$option]-}" "$min" "$max" || fail "$name.6x: $option does not say $min to $max"
  done <<<"$facts"
  # The frame-rate check box of every page, and the program takes what it sets.
  [ "$(xmllint --xpath 'string(//boolean[@id="showfps"]/@arg-set)' "$xml")" = --fps ] ||
    fail "$name.xml has no \"Show frame rate\" check box setting --fps"
  env -u DISPLAY -u XSCREENSAVER_WINDOW "$program" --root --fps --help >/dev/null ||
    fail "$name does not take --root --fps"
  [ "$failures" -eq "$before" ] && echo "ok: $name ($kind): $want"
  unset in_help in_man in_xml found
done
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "PASS"
