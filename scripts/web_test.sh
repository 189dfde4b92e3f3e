#!/usr/bin/env bash
# Runs the browser test of the web build in Debian's headless Chromium, driven by puppeteer-core
# from npm (no browser download): web_test.sh SITE_DIR (build-web/site)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="$(cd "$1" && pwd)"
needed=(chromium)
# Any node and npm will do; Debian's are installed only where there are none.
command -v node >/dev/null 2>&1 || needed+=(nodejs)
command -v npm >/dev/null 2>&1 || needed+=(npm)
"$root/scripts/install_missing.sh" "${needed[@]}"
cd "$root/tests/web"
[ -d node_modules/puppeteer-core ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
node browser_test.mjs "$site"
