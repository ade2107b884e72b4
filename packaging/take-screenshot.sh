#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes packaging/screenshot.png: the built program on a virtual display,
# showing a sample person's chart with the legend.
#   packaging/take-screenshot.sh [BUILD_DIR]
# Needs the Debian packages xvfb, xauth, x11-apps, x11-utils, xdotool and netpbm.
set -euo pipefail

# The absolute position of a window: "X Y".
position() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                           END {print x, y}'
}

capture() {
  local build=$1 config=$2 out=$3
  local frames
  frames=$(mktemp -d)
  cd "$build/bin"
  XDG_CONFIG_HOME=$config ./wavelon 2>/dev/null &
  local program=$!
  local main
  main=$(xdotool search --sync --onlyvisible --name '^Wavelon: Alex Morgan$' | head -n 1)
  # Let the first paints and the legend settle.
  sleep 2
  # Each window is captured by itself, then the legend is pasted over the
  # chart where it stands.
  xwd -id "$main" -silent | xwdtopnm 2>/dev/null >"$frames/main.pnm"
  read -r main_x main_y < <(position "$main")
  local window x y
  for window in $(xdotool search --onlyvisible --pid "$program"); do
    [ "$window" = "$main" ] && continue
    read -r x y < <(position "$window")
    xwd -id "$window" -silent | xwdtopnm 2>/dev/null >"$frames/popup.pnm"
    pnmpaste "$frames/popup.pnm" $((x - main_x)) $((y - main_y)) "$frames/main.pnm" \
      >"$frames/both.pnm"
    mv "$frames/both.pnm" "$frames/main.pnm"
  done
  pnmtopng "$frames/main.pnm" >"$out"
  kill "$program"
  rm -rf "$frames"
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
