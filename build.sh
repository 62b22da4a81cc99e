#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds, then starts the simulator ("run"), runs every test ("test"),
# runs the fuzz targets for N seconds each ("fuzz N") or the whole test suite under the sanitizers ("asan").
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

# The tools of the sanitizer and fuzz builds.
PAKETY_FUZZ=(clang libclang-rt-14-dev)
FUZZ_CELI=(fuzz_data_dat fuzz_save_sav fuzz_pult_bmp)

# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz and runs each for
# $1 seconds from its committed seeds; what the run grows goes to a scratch folder, never into the seeds.
fuzz() {
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DPULT_FUZZ=ON
  cmake --build build-fuzz -j "$(nproc)" --target "${FUZZ_CELI[@]}"
  for t in "${FUZZ_CELI[@]}"; do
    local korpus rc=0
    korpus=$(mktemp -d)
    echo "== $t for $1 s"
    ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16} build-fuzz/tests/fuzz/$t -max_total_time="$1" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
        "$korpus" "tests/fuzz/$t" > "$korpus.log" 2>&1 || rc=$?
    grep -Ev '^(#[0-9]|"|QStandardPaths|INFO: Seed|\tNEW_FUNC)' "$korpus.log" | tail -n 60 || true
    rm -rf "$korpus" "$korpus.log"
    [ "$rc" -eq 0 ] || { echo "$t found a fault (exit $rc)" >&2; return 1; }
  done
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
    # The main window's tests on a real X server start an Xvfb of their own, type with xdotool and read the
    # stacking order with xwininfo (x11-utils).
    ustanovit "${PAKETY[@]}" xvfb xdotool x11-utils
    sobrat
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    # Each fuzz target a few seconds, in a build folder of its own.
    ustanovit "${PAKETY_FUZZ[@]}"
    fuzz 5
    ;;
  fuzz)
    ustanovit "${PAKETY[@]}" "${PAKETY_FUZZ[@]}"
    fuzz "${2:-3600}"
    ;;
  asan)
    # The whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer.
    ustanovit "${PAKETY[@]}" xvfb xdotool x11-utils
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPULT_SANITIZE=ON
    cmake --build build-asan -j "$(nproc)"
    ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test|fuzz [seconds]|asan" >&2
    exit 2
    ;;
esac
