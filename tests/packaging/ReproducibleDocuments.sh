#!/usr/bin/env bash
# The information documents carry the build's date, never the time they were written, so two builds of
# one checkout give the same bytes: SOURCE_DATE_EPOCH when it is set, else the start of 1970. A value
# that is no number of seconds stops the writer.
# Usage: ReproducibleDocuments.sh <orvana-documents program>
set -euo pipefail
writer=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
documents() { # <folder> [<SOURCE_DATE_EPOCH>]
  if [ $# -gt 1 ]; then
    SOURCE_DATE_EPOCH=$2 "$writer" "$1"
  else
    env -u SOURCE_DATE_EPOCH "$writer" "$1"
  fi
}
created() { # the document's creation date as it stands in the file
  grep -a -o '/CreationDate ([^)]*)' "$1"
}

# Several writings, as what could vary from one to the next (the order of the embedded fonts, say) need
# not vary every time.
for w in epoch again1 again2 again3; do documents "$tmp/$w" 1700000000; done
documents "$tmp/later" 1800000000
documents "$tmp/unset"
for n in 0 1 2 3 4; do
  f=SettingInf$n.pdf
  [ "$(created "$tmp/epoch/$f")" = "/CreationDate (D:20231114221320Z)" ] ||
    fail "$f: $(created "$tmp/epoch/$f") for SOURCE_DATE_EPOCH=1700000000"
  for w in again1 again2 again3; do cmp "$tmp/epoch/$f" "$tmp/$w/$f" || fail "$f differs between writings"; done
  [ "$(created "$tmp/later/$f")" = "/CreationDate (D:20270115080000Z)" ] ||
    fail "$f: $(created "$tmp/later/$f") for SOURCE_DATE_EPOCH=1800000000"
  [ "$(created "$tmp/unset/$f")" = "/CreationDate (D:19700101000000Z)" ] ||
    fail "$f: $(created "$tmp/unset/$f") without SOURCE_DATE_EPOCH"
  # Only the date differs: the stamp was changed in place, the rest of the document is as written.
  [ "$(cmp -l "$tmp/epoch/$f" "$tmp/later/$f" | wc -l)" -le 14 ] || fail "$f differs beyond its date"
done
for bad in soon -1 12x 99999999999999; do
  if documents "$tmp/bad" "$bad" 2>"$tmp/err.txt"; then fail "SOURCE_DATE_EPOCH=$bad was taken"; fi
  grep -q SOURCE_DATE_EPOCH "$tmp/err.txt" || fail "no message for SOURCE_DATE_EPOCH=$bad"
done
[ ! -e "$tmp/bad" ] || [ -z "$(ls -A "$tmp/bad")" ] || fail "documents written for a bad SOURCE_DATE_EPOCH"
echo "the documents carry the build's date"
