#!/usr/bin/env bash
# Starts the program, or explains why it cannot show a window.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: tillora is a desktop program and needs a graphical session." >&2
  echo "On a machine without a screen, try: xvfb-run -a make run" >&2
  exit 1
fi
mkdir -p "${@: -1}"
exec "$@"
