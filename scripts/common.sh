# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: install what is missing, then configure and build.

# The Debian packages that building and running the program need (run.sh):
# Qt's translation tools build the interface's translations, and Qt's own
# translations give its standard buttons and dialogs the user's language.
WAVELON_PACKAGES=(
  g++ cmake ninja-build
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libcups2-dev libfontconfig-dev qt6-wayland
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core
  librsvg2-bin
)

# What only the tests need (test.sh): the test and benchmark libraries; a real
# print spooler with a PDF printer, and the tools that read the PDFs it writes;
# the validators of the desktop entry and the AppStream metadata, what builds
# and reads the Debian package and lintian and mandoc, which check it and its
# manual pages; the locales a user's session may set (locales-all), under
# which the command line's JSON is read; clang with
# libFuzzer for the fuzz targets; clang-tidy, which checks the sources; a
# sans-serif face whose ascent is taller than its em, which the chart's label
# rows must hold as well; a private X
# server, a window manager and the tools that drive the program on it and take
# pictures of the screen; a Wayland compositor that shows its output on that
# server.
WAVELON_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  cups cups-client cups-filters printer-driver-cups-pdf poppler-utils cups-ipp-utils dbus-daemon
  librsvg2-bin desktop-file-utils appstream dpkg-dev lintian mandoc
  fonts-urw-base35
  xvfb openbox xdotool wmctrl x11-utils imagemagick weston
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev clang-tidy
  libical-dev pkg-config
  locales-all
)

wavelon_install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root (apt-get install ${missing[*]}) or install sudo, then run this again." >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# wavelon_build DIR [cmake options...]
wavelon_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir"
}
