# Installs the Debian packages the build needs, once. Sourced by run.sh and test.sh.
# Usage: ensure_packages pkg...
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "holtwinder: these Debian packages are missing and sudo is not available: ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing Debian packages: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# qt6-tools-dev and qt6-l10n-tools build the translations (lupdate, lrelease); qt6-translations-l10n
# holds Qt's own, which make the print and file dialogs speak the program's language.
HOLTWINDER_BUILD_PACKAGES=(g++ cmake ninja-build lld pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  libqt6svg6 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev nlohmann-json3-dev libcli11-dev libcsv-dev libzip-dev nettle-dev)
HOLTWINDER_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev appstream desktop-file-utils
  xvfb xauth dbus at-spi2-core python3-pyatspi poppler-utils qt6-base-private-dev)
# dpkg-shlibdeps (dpkg-dev) reads the binaries' library needs; CPack asks `file` which files are binaries.
HOLTWINDER_PACKAGE_PACKAGES=(dpkg-dev file)
