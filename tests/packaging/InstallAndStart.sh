#!/usr/bin/env bash
# The program as `cmake --install` lays it out: installed into a temporary prefix, started offscreen
# against an empty data folder, it makes its folders and station files, copies the installed pictures and
# documents, and ends regularly when asked to from outside (SIGTERM), leaving no running marker.
# Usage: InstallAndStart.sh <build folder>
set -euo pipefail
build=$1
tmp=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

prefix=$tmp/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/orvana-timing share/applications/orvana-timing.desktop \
  share/icons/hicolor/scalable/apps/orvana-timing.svg share/orvana-timing/PicWovx/TherapyL0.png \
  share/orvana-timing/PicWovx/TherapyL28.png share/orvana-timing/PicWovx/3Yellow.jpg; do
  [ -f "$prefix/$f" ] || fail "$f was not installed"
done
[ -x "$prefix/bin/orvana-timing" ] || fail "the program is not executable"
# Everything the build drew or wrote into its picture folder is installed, and nothing else.
diff <(cd "$build/PicWovx" && ls -A) <(cd "$prefix/share/orvana-timing/PicWovx" && ls -A) ||
  fail "the installed picture folder differs from the build's"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/orvana-timing.desktop" || fail "desktop entry"
fi
grep -q '^Exec=orvana-timing$' "$prefix/share/applications/orvana-timing.desktop" || fail "Exec line"

# The first start against an empty data folder. The copy beside the build folder's program must not be
# the one found: the installed program is started from its own bin folder.
data=$tmp/data
mkdir -p "$data"
private=$data/orvana-timing/C/ZivUrIzo9
(cd "$tmp" && exec env XDG_DATA_HOME="$data" QT_QPA_PLATFORM=offscreen "$prefix/bin/orvana-timing") \
  >"$tmp/out.txt" 2>&1 &
pid=$!
for _ in $(seq 600); do
  [ -f "$private/TTimingK0.dat" ] && [ -f "$private/TTimingN0.dat" ] && [ -f "$private/RunOVXim.dat" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$tmp/out.txt"; fail "the program ended by itself"; }
  sleep 0.1
done
[ -f "$private/RunOVXim.dat" ] || fail "no station files after a minute"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || { cat "$tmp/out.txt"; fail "exit status $status after SIGTERM"; }

for d in "$private" "$private/PrSum" "$private/PicWovx" "$data/orvana-timing/C/OrvanaTherapy" \
  "$data/orvana-timing/C/OrvanaTherapy/ODBZ5"; do
  [ -d "$d" ] || fail "folder ${d#"$data"/} missing"
done
for f in TTimingK0.dat TTimingN0.dat TTimingSUM.dat; do
  [ "$(stat -c %s "$private/$f")" -eq 10560352 ] || fail "$f is not a whole schedule file"
done
[ -f "$data/orvana-timing/C/OrvanaTherapy/DataTiming.txt" ] || fail "no run log"
[ ! -e "$private/RunOVXim.dat" ] || fail "the running marker was left: not a regular end"
diff -r "$prefix/share/orvana-timing/PicWovx" "$private/PicWovx" || fail "pictures not copied whole"
echo "installed, started, ended regularly"
