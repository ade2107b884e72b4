#!/usr/bin/env bash
# Takes packaging/screenshot.png: the built program on a virtual display,
# showing a sample person's chart with the legend.
#   packaging/take-screenshot.sh [BUILD_DIR]
# Needs the Debian packages xvfb, xauth, x11-apps, x11-utils, xdotool and netpbm.
set -euo pipefail

capture() {
  local build=$1 config=$2 out=$3
  cd "$build/bin"
  XDG_CONFIG_HOME=$config ./wavelon &
  local program=$!
  local window
  window=$(xdotool search --sync --onlyvisible --name '^Wavelon: Alex Morgan$' | head -n 1)
  # Let the first paints and the legend settle.
  sleep 2
  xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out"
  kill "$program"
}

# On the virtual display.
if [ "${1:-}" = --capture ]; then
  shift
  capture "$@"
  exit
fi

cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$PWD/packaging/screenshot.png

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/Wavelon"
# Born 14 May 1990 (day 726601).
cat >"$config/Wavelon/Wavelon.ini" <<'INI'
[Wavelon]
DaysInView=31
DisplayLegend=1
ColourDisplay=1
ShowIntuitional=1
WindowState=0
Person0=Alex Morgan:726601
SelectedPerson=0
INI

xvfb-run -a -s "-screen 0 1200x900x24" "$0" --capture "$build" "$config" "$out"
echo "Wrote $out"
