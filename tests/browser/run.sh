#!/usr/bin/env bash
# The browser test: serves the page web.sh put together (build/web/site) on 127.0.0.1 and plays it in
# headless Chromium (play.mjs, driven by puppeteer-core from npm; installed once under
# build/web/browser-test, npm's download cache beside it). Screenshots, the page's console and the
# measured figures go to build/web/browser-test/shots.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
metro_install_browser_deps
RUN=build/web/browser-test
SITE=build/web/site
[ -f "$SITE/metro-web.js" ] || { echo "no page in $SITE: run ./web.sh --no-serve first" >&2; exit 2; }

mkdir -p "$RUN"
if ! cmp -s tests/browser/package-lock.json "$RUN/package-lock.json" || [ ! -d "$RUN/node_modules" ]; then
  cp tests/browser/package.json tests/browser/package-lock.json "$RUN/"
  (cd "$RUN" && npm ci --cache ../npm-cache --no-audit --no-fund --loglevel=error)
fi
# Beside its node_modules, so the module finds puppeteer-core.
cp tests/browser/play.mjs "$RUN/"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 scripts/serve_web.py "$SITE" "$port" >"$RUN/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
rm -rf "$RUN/shots"
node "$RUN/play.mjs" "http://127.0.0.1:$port/" "$RUN/shots"
