#!/usr/bin/env bash
# CPU of the browser build in headless Chromium beside about:blank (bench/web_cpu.mjs), on the
# site in build-web/site (built when missing), served on 127.0.0.1:PORT:
#   bench/measure_web.sh [SITE_DIR]      RUNS=5 SECONDS_EACH=10 PORT=8640 change them
# On a shared machine pin it, and the browser it starts, to cores of its own:
#   taskset -c 2,3 bash bench/measure_web.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ -n "${1:-}" ] || [ -f "$root/build-web/site/vldedit.wasm" ] || bash "$root/scripts/web.sh" --build-only
site="$(cd "${1:-$root/build-web/site}" && pwd)"
port=${PORT:-8640}

bash "$root/scripts/install_missing.sh" chromium
(cd "$root/tests/web" && { [ -d node_modules/puppeteer-core ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund; })

python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null && break
  sleep 0.1
done
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
node "$root/bench/web_cpu.mjs" "http://127.0.0.1:$port/"
