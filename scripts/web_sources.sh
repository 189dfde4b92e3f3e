#!/usr/bin/env bash
# Unpacks the Debian source packages of zlib, libpng and giflib into DIR/zlib, DIR/libpng and
# DIR/giflib, for the browser build to compile with emcc: the same versions as the desktop's own
# libraries, so the files of both builds come out byte for byte alike.
#   web_sources.sh DIR
set -euo pipefail
exec "$(dirname "$0")/debian_sources.sh" "$1" zlib=zlib/zlib1g libpng=libpng1.6/libpng16-16 \
  giflib=giflib/libgif7
