# Helpers shared by scripts/test, scripts/run and scripts/bench.
. "$(dirname "${BASH_SOURCE[0]}")/env.sh"

fws_configure_and_build() {   # [build type]
  local type="${1:-Debug}"
  # Release goes into its own folder beside the Debug build's files, with the same Wine prefix.
  [ "$type" = Release ] && FWS_BUILD_DIR="$FWS_RELEASE_DIR"
  cmake -S "$FWS_ROOT" -B "$FWS_BUILD_DIR" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$FWS_ROOT/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE="$type" >/dev/null
  # FWS_TARGETS narrows the build to some targets (a developer working on one module).
  # shellcheck disable=SC2086
  cmake --build "$FWS_BUILD_DIR" ${FWS_TARGETS:+--target $FWS_TARGETS}
}

# Starts Xvfb on a free display and exports DISPLAY; FWS_XVFB_PID holds its pid.
fws_start_xvfb() {
  local fifo; fifo="$(mktemp -u)"; mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${FWS_SCREEN:-1920x1080x24}" -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
  FWS_XVFB_PID=$!
  local num; read -r num <"$fifo"; rm -f "$fifo"
  export DISPLAY=":$num"
}

# A persistent wine server detached from our pipes, so no wine process holds a runner's output open.
# Wine's own services (services.exe, explorer.exe) are started here too, with our pipes closed:
# started from inside ctest they would inherit its output pipe and ctest would wait forever.
fws_start_wineserver() {
  wineserver -p </dev/null >/dev/null 2>&1 &
  sleep 0.3
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

fws_stop_services() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${FWS_XVFB_PID:-}" ] && kill "$FWS_XVFB_PID" 2>/dev/null || true
}
