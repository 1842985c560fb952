#!/usr/bin/env bash
# An install into a staging folder holds exactly the files that the two programs need,
# each where it belongs, and the questionnaire's menu entry starts it in the staged
# folder of its description files.
set -euo pipefail
. "$(dirname "$0")/staged_install.sh"
stage_install

expected=(bin/kviron bin/vantrel share/kviron/{LIE,LSE,LII,LSI,ESE,ESI,EIE,EII,ILE,SLE,ILI,SLI,SEE,SEI,IEE,IEI}.txt)
for program in kviron vantrel; do
  id=org.kvironvantrel.$program
  expected+=(share/applications/$id.desktop share/metainfo/$id.metainfo.xml
    share/man/man1/$program.1.gz share/man/ru/man1/$program.1.gz
    share/doc/$program/copyright share/doc/$program/changelog.gz)
  for size in 16 32 48 64 128 256; do
    expected+=(share/icons/hicolor/${size}x$size/apps/$id.png)
  done
done

failed=0
fail() { echo "install: $*" >&2; failed=1; }

if ! diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$stage" && find . ! -type d -printf '%P\n' | sort); then
  fail "the staged files differ from the expected layout (< expected, > installed)"
fi
[ -z "$(find "$stage" -type d -empty)" ] || fail "empty folders: $(find "$stage" -type d -empty)"
for file in "${expected[@]}"; do
  [ -e "$stage/$file" ] || continue
  mode=0644
  [[ $file == bin/* ]] && mode=0755
  [ "$(stat -c 0%a "$stage/$file")" = "$mode" ] || fail "$file has mode $(stat -c 0%a "$stage/$file"), not $mode"
done
for description in "$PROJECT_ROOT"/questionnaire/descriptions/*.txt; do
  cmp -s "$description" "$stage/share/kviron/${description##*/}" || fail "${description##*/} differs from its source"
done
entry=$stage/share/applications/org.kvironvantrel.kviron.desktop
path=$(sed -n 's/^Path=//p' "$entry")
[ "$path" = "$stage/share/kviron" ] || fail "the questionnaire's entry has Path=$path, not $stage/share/kviron"
for size in 16 32 48 64 128 256; do
  for icon in "$stage"/share/icons/hicolor/${size}x$size/apps/*.png; do
    # A PNG file's width and height are the two big-endian words at byte 16.
    [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | xargs)" = "$size $size" ] || fail "$icon is not $size pixels"
  done
done
for page in "$stage"/share/man/man1/*.1.gz "$stage"/share/man/ru/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "${page#$stage/}: $warnings"
done
[ $failed -eq 0 ] && echo "install: layout as expected in $stage"
exit $failed
