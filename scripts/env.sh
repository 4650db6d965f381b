# Shared settings of the scripts. The tests build in Debug into build/ (FWS_BUILD_DIR overrides it); the
# program users start and the benchmarks measure is the Release build in build/release (FWS_RELEASE_DIR).
# Both use the one Wine prefix in build/wineprefix, created once.
FWS_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FWS_BUILD_DIR="${FWS_BUILD_DIR:-$FWS_ROOT/build}"
FWS_RELEASE_DIR="${FWS_RELEASE_DIR:-$FWS_BUILD_DIR/release}"
export WINEARCH=win32
export WINEPREFIX="${WINEPREFIX:-$FWS_BUILD_DIR/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
