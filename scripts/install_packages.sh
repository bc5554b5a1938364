#!/usr/bin/env bash
# Installs the Debian packages named as arguments that are missing, and the
# German locale the tests run under. Quiet and quick when everything is
# already there; uses sudo when not run as root.
#   scripts/install_packages.sh cmake g++ ...
set -euo pipefail

missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_get=(apt-get -o DPkg::Lock::Timeout=600)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" "${apt_get[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" "${apt_get[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# Tests run under a German locale to catch hidden locale use; qemu-user reads
# the host's locale archive too.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
