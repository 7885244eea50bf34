# Sourced by play.sh and test.sh: makes sure the Debian packages the build needs are installed.
# As root it installs what is missing; otherwise it prints the one apt-get line to run.
METRO_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libsqlite3-dev libbullet-dev nlohmann-json3-dev libhowardhinnant-date-dev
  libsdl2-dev libepoxy-dev libopenal-dev libstb-dev fonts-dejavu-core libcurl4-openssl-dev
  xvfb xauth libgl1-mesa-dri
  clang-14 libclang-rt-14-dev
)

# The browser build (web.sh): Debian's emscripten, and what building SQLite and Bullet from their
# Debian sources takes (tclsh makes SQLite's amalgamation); brotli makes the site's precompressed copies.
METRO_WEB_PACKAGES=(emscripten tcl dpkg-dev cmake ninja-build python3 brotli)
# The browser test: the browser itself; puppeteer-core, which drives it, comes from npm.
METRO_BROWSER_PACKAGES=(chromium)

# metro_missing_packages PACKAGE...: those of the packages not installed.
metro_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

# metro_install_packages PACKAGE...: installs those missing (as root), or prints the line to run.
metro_install_packages() {
  local missing
  missing=$(metro_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    return 1
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing
}

metro_install_deps() {
  metro_install_packages "${METRO_PACKAGES[@]}"
}

# Debian's nodejs has npm as a package of its own; other builds of nodejs bring it along.
metro_install_browser_deps() {
  local extra=()
  command -v npm >/dev/null || extra+=(npm)
  metro_install_packages "${METRO_BROWSER_PACKAGES[@]}" "${extra[@]}"
}

# The sanitizer tree (ASan + UBSan, clang) with the fuzz targets; -O1 and line tables only keep it quick.
metro_build_sanitized() {
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$(nproc)"
}

metro_build() {
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)"
}
