#!/usr/bin/env bash
# The installed desktop entries and AppStream metainfo files validate without a single
# remark, each on its own and together with the icons as one installed tree.
set -euo pipefail
. "$(dirname "$0")/staged_install.sh"
stage_install

failed=0
report() {
  local output
  output=$("$@" 2>&1) || failed=1
  if [ -n "$output" ]; then
    echo "$output" >&2
    failed=1
  fi
}
report desktop-file-validate "$stage"/share/applications/*.desktop
# appstreamcli reports success on a line of its own; every other line is a remark.
remarks() { "$@" 2>&1 | grep -v -e '^✔ Validation was successful' -e '^$' || true; }
for metainfo in "$stage"/share/metainfo/*.metainfo.xml; do
  report remarks appstreamcli validate --no-net --pedantic "$metainfo"
done
report remarks appstreamcli validate-tree --no-net --pedantic "$stage"
[ $failed -eq 0 ] && echo "desktop: entries and metainfo validate cleanly"
exit $failed
