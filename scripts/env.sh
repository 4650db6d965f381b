# Shared settings of the scripts: one build folder (FWS_BUILD_DIR overrides it) holding its own Wine prefix.
FWS_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FWS_BUILD_DIR="${FWS_BUILD_DIR:-$FWS_ROOT/build}"
export WINEARCH=win32
export WINEPREFIX="${WINEPREFIX:-$FWS_BUILD_DIR/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
