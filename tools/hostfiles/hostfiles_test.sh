#!/usr/bin/env bash
# Reads back what was made from the settings tables - each saver's
# XScreenSaver page, its manual page and its --help - and holds every option
# against what its settings table says (saver-hostfiles facts): the same
# options in all three and no other, the dialog's range in each, and on the
# XScreenSaver page the default of a missing value.
#
#   hostfiles_test.sh SAVER-HOSTFILES HOSTS-DIR KIND:PROGRAM...
set -u
tool="$1"; hosts="$2"; shift 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The options each file offers, one per line, sorted.
help_options() { sed -n '/^Settings for this run only/,/^$/p' | grep -o '^  --[a-z-]*' | tr -d ' ' | sort; }
xml_options() { xmllint --xpath '//number/@arg | //select/option/@arg-set' "$1" |
                grep -o -- '--[a-z-]*' | sort; }
man_section() { sed -n '/^\.SH SETTINGS FOR ONE RUN/,/^\.SH ENVIRONMENT/p' "$1"; }
man_options() { man_section "$1" | grep -A1 '^\.TP' | grep -o '^\.B[IR]* [^ ]*' |
                sed 's/^[^ ]* //; s/\\-/-/g' | sort; }
# The description of one option in --help, its continuation lines joined.
help_entry() { awk -v opt="$1" '$1 == opt { on = 1; print; next }
                                on && /^                     / { print; next } { on = 0 }'; }
# The manual's paragraph of one option, from its tag to the next .TP.
man_entry() { man_section "$2" | TAG="$1" awk '$2 == ENVIRON["TAG"] { on = 1; next }
                                               /^\.(TP|SH)/ { on = 0 } on'; }
# "MIN to MAX", also with a word in brackets after either end: "0 (slow) to 4 (fast)".
says_range() { tr '\n' ' ' | grep -qE "(^|[^0-9])$1( \([a-z]+\))? to $2([^0-9]|$)"; }

for pair in "$@"; do
  kind="${pair%%:*}"; program="${pair#*:}"; name="$(basename "$program")"
  xml="$hosts/$name/$name.xml"; man="$hosts/$name/$name.6"
  facts="$("$tool" facts "$kind")" || { fail "$name: saver-hostfiles facts $kind"; continue; }
  help="$(env -u DISPLAY -u XSCREENSAVER_WINDOW "$program" --help)" || fail "$name --help"
  want="$(awk '{ print $2 }' <<<"$facts" | sort)"
  for file in help xml man; do
    case "$file" in
      help) got="$(help_options <<<"$help")" ;;
      xml) got="$(xml_options "$xml")" ;;
      man) got="$(man_options "$man")" ;;
    esac
    [ "$got" = "$want" ] || fail "$name: the options of its $file are" $got "- the table's are" $want
  done
  while read -r type option value min max default; do
    roff="${option//-/\\-}"
    if [ "$type" = number ]; then
      got="$(xmllint --xpath "concat(//number[@arg='$option %']/@low, ' ',
                                     //number[@arg='$option %']/@high, ' ',
                                     //number[@arg='$option %']/@default)" "$xml")"
      [ "$got" = "$min $max $default" ] ||
        fail "$name.xml: $option has low, high, default $got; $value in the table: $min $max $default"
      help_entry "$option" <<<"$help" | says_range "$min" "$max" ||
        fail "$name --help: $option does not say $min to $max"
      man_entry "$roff" "$man" | says_range "$min" "$max" ||
        fail "$name.6: $option does not say $min to $max"
    fi
    grep '^\.RB \[' "$man" | grep -qwF -- "$roff" || fail "$name.6: $option is not in the synopsis"
  done <<<"$facts"
  echo "ok: $name ($kind):" $want
done
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "PASS"
