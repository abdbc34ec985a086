#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (optionally with a study file).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$root/build/bin/zuv-kel" "$@"
fi
exec "$root/build/bin/zuv-kel" "$@"
