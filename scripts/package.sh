#!/usr/bin/env bash
# Builds the Debian package of the program and checks it: lists its contents,
# validates the desktop entry and the AppStream metainfo (both fatal) and
# prints lintian's findings (not fatal). Uses the default build tree, so it
# rebuilds only what changed after scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# Another configured build tree can be named in STRANGWERK_BUILD_DIR.
build=${STRANGWERK_BUILD_DIR:-build/default}
[ -f "$build/CMakeCache.txt" ] || cmake --preset default >/dev/null
cmake --build "$build" --parallel "$(nproc)"

out="$build/package"
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out"
deb=$(find "$out" -maxdepth 1 -name 'strangwerk_*.deb' -print -quit)
[ -n "$deb" ] || { echo "package.sh: cpack made no .deb" >&2; exit 1; }

echo "== $deb"
dpkg-deb --info "$deb"
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
for shipped in bin/strangwerk share/applications/org.strangwerk.Strangwerk.desktop \
    share/metainfo/org.strangwerk.Strangwerk.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.strangwerk.Strangwerk.svg \
    share/icons/hicolor/48x48/apps/org.strangwerk.Strangwerk.png \
    share/mime/packages/org.strangwerk.Strangwerk.xml; do
  grep -q " \./usr/$shipped\$" <<<"$contents" \
    || { echo "package.sh: the package lacks /usr/$shipped" >&2; exit 1; }
done

# The checks look at the files exactly as the package ships them.
unpacked="$out/unpacked"
dpkg-deb --extract "$deb" "$unpacked"

echo "== desktop-file-validate"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
echo "desktop entry valid"

echo "== shared-mime-info: *.strang is application/x-strangwerk"
mime="$out/mime"
mkdir -p "$mime/packages"
cp "$unpacked"/usr/share/mime/packages/org.strangwerk.Strangwerk.xml "$mime/packages/"
update-mime-database "$mime"
grep -q "application/x-strangwerk:\*\.strang" "$mime/globs2" \
  || { echo "package.sh: *.strang is not application/x-strangwerk" >&2; exit 1; }
grep -q "MimeType=application/x-strangwerk;" "$unpacked"/usr/share/applications/*.desktop \
  || { echo "package.sh: the desktop entry does not open application/x-strangwerk" >&2; exit 1; }
echo "file type valid"

echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "== lintian (findings are reported, not fatal)"
lintian --display-info --pedantic "$deb" || true
