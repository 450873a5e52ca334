#!/bin/sh
# The program as started: it answers in the desktop's language, found beside it, and a copy of it
# beside a damaged translation answers in English with one line on standard error naming the
# file.
#   command_line.sh <tarvo> <work folder>
set -u
game=$1
work=$2
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

help=$(LANGUAGE=de LANG=C.UTF-8 DISPLAY= "$game" --help 2>&1)
echo "$help" | head -n 1 | grep -q '^Aufruf: tarvo' || fail "LANGUAGE=de: $help"
help=$(LANGUAGE= LC_ALL= LC_MESSAGES=ru_RU.UTF-8 LANG=C.UTF-8 DISPLAY= "$game" --help 2>&1)
echo "$help" | head -n 1 | grep -q '^Использование: tarvo' || fail "LC_MESSAGES=ru_RU: $help"
help=$(LANGUAGE=en:de LANG=de_DE.UTF-8 DISPLAY= "$game" --help 2>&1)
echo "$help" | head -n 1 | grep -qx 'Usage: tarvo \[--help | --version\] \[Qt options\]' ||
    fail "LANGUAGE=en:de: $help"

rm -rf "$work"
mkdir -p "$work/translations"
cp "$game" "$work/tarvo"
printf 'this is no translation file\n' >"$work/translations/tarvo_de.qm"
LANGUAGE=de LANG=C.UTF-8 DISPLAY= "$work/tarvo" --help >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "a damaged translation: --help ended with $status"
head -n 1 "$work/out" | grep -q '^Usage: tarvo' || fail "a damaged translation: $(cat "$work/out")"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF "$work/translations/tarvo_de.qm is damaged" "$work/err" ||
    fail "a damaged translation is told as: $(cat "$work/err")"
exit $failed
