#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds, then starts the simulator ("run") or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")"

PAKETY=(build-essential cmake ninja-build libgtest-dev qt6-base-dev qt6-multimedia-dev
        gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-dejavu-core fonts-liberation)

# Installs the packages of the list that are not installed yet (as root, or through sudo).
ustanovit() {
  local net=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || net+=("$p")
  done
  [ ${#net[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${net[@]}"
}

sobrat() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$(nproc)"
}

case "${1:-}" in
  run)
    ustanovit "${PAKETY[@]}"
    sobrat
    # The working directory gets the bundled line once; files already there (a saved state) stay.
    mkdir -p work
    cp -rn data/. work/
    cd work
    exec ../build/src/app/pult
    ;;
  test)
    # The main window's tests on a real X server start an Xvfb of their own and type with xdotool.
    ustanovit "${PAKETY[@]}" xvfb xdotool
    sobrat
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
