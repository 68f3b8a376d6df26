#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds, runs and tests with (only what is missing).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libpugixml-dev libcli11-dev libcurl4-openssl-dev libssl-dev
  libxlsxwriter-dev python3-openpyxl
  libgtest-dev libgmock-dev clang-format clang-tidy
  fonts-dejavu-core fonts-liberation2 poppler-utils
  qt6-translations-l10n
  dpkg-dev file desktop-file-utils  # the Debian package: dpkg-shlibdeps and file for CPack, the menu entry check
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Instalando pacotes: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
