#!/usr/bin/env bash
# Sets up, builds and packs Holtwinder as a Debian package on Debian 12:
# holtwinder_<version>-1_amd64.deb in the project folder, for `sudo apt install ./holtwinder_*.deb`.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
# shellcheck source=scripts/setup-packages.sh
. scripts/setup-packages.sh

ensure_packages "${HOLTWINDER_BUILD_PACKAGES[@]}" "${HOLTWINDER_PACKAGE_PACKAGES[@]}"
# Debian's hardening flags, as a package built by Debian itself gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Built for /usr, as Debian's own packages are: the private picture module then goes to the
# multiarch library folder (/usr/lib/x86_64-linux-gnu/holtwinder), where no ldconfig run is needed.
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-package -j2
cmake --build build-package --target package
for deb in build-package/holtwinder_*.deb; do
  cp "$deb" .
  echo "Built $top/$(basename "$deb")"
  echo "Install it with: sudo apt install ./$(basename "$deb")"
done
