#!/usr/bin/env bash
# Sets up, builds and starts Holtwinder on a Debian 12 desktop.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
# shellcheck source=scripts/setup-packages.sh
. scripts/setup-packages.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "holtwinder: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
  exit 1
fi

ensure_packages "${HOLTWINDER_BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target holtwinder holtwinder-cli
exec build/holtwinder "$@"
