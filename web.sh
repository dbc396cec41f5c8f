#!/usr/bin/env bash
# Installs what is missing, builds the web edition into build-web/site/ and serves it on this
# machine only: open http://localhost:8000/ (another port: PORT=8080 ./web.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" web
"$root/scripts/build-web.sh"
port=${PORT:-8000}
echo "TWL in a web page: http://localhost:$port/  (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web/site"
