#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the programs need and the machine lacks,
# and the packages named as arguments (scripts/fuzz.sh adds clang).
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev qt6-pdf-dev
  libxlsxwriter-dev libsodium-dev
  fonts-noto-cjk fonts-arphic-ukai fonts-wqy-microhei
  libqpdf-dev
  xvfb xauth poppler-utils imagemagick
  qt6-translations-l10n
  python3-openpyxl
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
