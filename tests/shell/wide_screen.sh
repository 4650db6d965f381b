#!/usr/bin/env bash
# Runs the wide-screen test of ShellTests on a Wine virtual desktop of width $1 (its own desktop, so
# a running Wine session's screen size does not count), expecting the scale $2.
set -euo pipefail
width="$1" expect="$2" exe="$3"
report="$(mktemp --suffix=.xml)"
trap 'rm -f "$report"' EXIT
FWS_EXPECT_SCALE="$expect" wine explorer "/desktop=fws_wide_${width},${width}x1440" "$exe" \
  --gtest_filter='WideScreen.*' "--gtest_output=xml:Z:${report//\//\\}" </dev/null >/dev/null 2>&1 || true
cat "$report"
grep -q 'tests="1"' "$report" && grep -q 'failures="0"' "$report"
