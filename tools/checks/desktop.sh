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
# desktop-file-validate prints nothing but its remarks, and fails on an error.
report desktop-file-validate "$stage"/share/applications/*.desktop
# appstreamcli fails on an error only, and its text report ends in a translated verdict;
# its YAML report lists every remark, pedantic hints included, as an entry with a tag.
remarks() {
  local yaml status=0
  yaml=$("$@" --format yaml 2>&1) || status=$?
  if [ $status -ne 0 ] || grep -q '^- tag:' <<<"$yaml"; then echo "$yaml"; fi
  return $status
}
for metainfo in "$stage"/share/metainfo/*.metainfo.xml; do
  report remarks appstreamcli validate --no-net --pedantic "$metainfo"
done
report remarks appstreamcli validate-tree --no-net --pedantic "$stage"
[ $failed -eq 0 ] && echo "desktop: entries and metainfo validate cleanly"
exit $failed
