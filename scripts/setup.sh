#!/usr/bin/env bash
# Installs what building and testing VELDAMOR needs on Debian, when it is missing.
set -euo pipefail
exec "$(dirname "$0")/install_missing.sh" build-essential cmake ninja-build pkg-config libsdl2-dev \
  libx11-dev libxext-dev libxrender-dev libpng-dev libgif-dev libgtest-dev googletest \
  libbenchmark-dev clang clang-format libclang-rt-dev xvfb \
  xfonts-base xdotool imagemagick strace shared-mime-info desktop-file-utils python3
