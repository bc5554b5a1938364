#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-14 libclang-rt-14-dev clang-format-14
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev qt6-translations-l10n
  fonts-liberation2 locales python3
  xvfb xauth xdotool x11-utils imagemagick poppler-utils
  libx11-dev libxdamage-dev libxtst-dev
  dpkg-dev file desktop-file-utils appstream lintian
)

"$(dirname "$0")/install_packages.sh" "${packages[@]}"
