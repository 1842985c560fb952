#!/usr/bin/env bash
# The intelligence test built for Windows, and the walk that runs it under Wine beside our
# build: it fails on a difference that the README's table of differences does not name.
# The Wine prefix is kept in build/windows, so only the first run pays for its making.
set -euo pipefail
"$PROJECT_ROOT/project" windows
bash "$PROJECT_ROOT/tools/windows_walk/walk.sh" "$PROJECT_BUILD/main/reasoning_test/vantrel" \
  "$PROJECT_BUILD/windows/vantrel.exe" "$PROJECT_BUILD/windows/walk"
