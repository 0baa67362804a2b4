#!/usr/bin/env bash
# The Debian package: built by CPack from the build folder into ARTIFACT_DIR, it holds the same
# files as `cmake --install` (the game in /usr/games instead of /usr/bin), its dependencies come
# from dpkg-shlibdeps, its menu entries and AppStream metadata validate, and lintian finds no
# error. Lintian's other findings are printed for the record.
# Usage: check_deb.sh BUILD_DIR ARTIFACT_DIR
set -uo pipefail
BUILD_DIR="$(realpath "$1")"
ART="$2"
fail() { echo "PACKAGE CHECK FAILED: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "the tool $tool is missing (scripts/setup installs it)"
done
rm -rf "$ART"
mkdir -p "$ART"
(cd "$ART" && cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$ART") >"$ART/cpack.log" 2>&1 \
    || { cat "$ART/cpack.log"; fail "cpack failed"; }
deb=$(ls "$ART"/tessimo_*_amd64.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no tessimo_VERSION_amd64.deb in $ART"
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6multimedia6; do
    grep -q "$library (>=" <<<"$depends" || fail "Depends lacks $library with its version"
done
# Read whole first: with pipefail, head closing the pipe early would fail dpkg-deb by SIGPIPE.
description=$(dpkg-deb -f "$deb" Description)
head -1 <<<"$description" | grep -q "jeu de lettres en français" \
    || fail "the short description is not the French one"

# The package's files, and the installation's with the game moved to /usr/games.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$ART/package.files"
DESTDIR="$ART/install" cmake --install "$BUILD_DIR" --prefix /usr >/dev/null || fail "cmake --install failed"
(cd "$ART/install" && find . -type f | sed 's/^\.//; s|^/usr/bin/tessimo$|/usr/games/tessimo|' | sort) >"$ART/install.files"
diff -u "$ART/install.files" "$ART/package.files" || fail "the package and the installation differ"

mkdir -p "$ART/unpacked"
dpkg-deb -x "$deb" "$ART/unpacked"
desktop-file-validate "$ART"/unpacked/usr/share/applications/*.desktop || fail "desktop-file-validate"
grep -qx "Exec=/usr/games/tessimo" "$ART"/unpacked/usr/share/applications/io.github.tessimo.Tessimo.desktop \
    || fail "the game's menu entry does not start /usr/games/tessimo"
grep -qx "Exec=/usr/libexec/tessimo/Vocatrix" "$ART"/unpacked/usr/share/applications/io.github.tessimo.Vocatrix.desktop \
    || fail "Vocatrix's menu entry does not start /usr/libexec/tessimo/Vocatrix"
appstreamcli validate --no-net "$ART"/unpacked/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

lintian --fail-on error --display-info "$deb" 2>&1 | grep -v "running with root privileges" | tee "$ART/lintian.txt"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "lintian reports errors"
echo "PACKAGE CHECK PASSED"
