#!/usr/bin/env bash
# Both Debian packages build; lintian finds neither an error nor a warning in them, and
# their executables carry Debian's hardening.
set -euo pipefail
mapfile -t packages < <(bash "$PROJECT_ROOT/packaging/build_packages.sh")
[ ${#packages[@]} -eq 2 ] || { echo "package: expected two packages, got: ${packages[*]}" >&2; exit 1; }

failed=0
lintian --fail-on error,warning --allow-root --tag-display-limit 0 "${packages[@]}" || failed=1

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
for package in "${packages[@]}"; do
  dpkg-deb -x "$package" "$unpacked"
done
# Debian 12's flags have no control-flow protection. The questionnaire calls no C library
# function whose buffer size the compiler knows, so its binary cannot show fortification;
# that every unit was compiled with _FORTIFY_SOURCE is checked on the build instead.
hardening-check --quiet --nocfprotection "$unpacked/usr/bin/vantrel" || failed=1
hardening-check --quiet --nocfprotection --nofortify "$unpacked/usr/bin/kviron" || failed=1
commands=$PROJECT_BUILD/package/compile_commands.json
if grep '"command"' "$commands" | grep -qv -e '-D_FORTIFY_SOURCE=2'; then
  echo "package: a unit of the package build was compiled without -D_FORTIFY_SOURCE=2" >&2
  failed=1
fi
[ $failed -eq 0 ] && echo "package: ${packages[*]##*/} are clean and hardened"
exit $failed
