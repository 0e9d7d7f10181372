# Shared by ./play and ./test.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [PACKAGE...]: installs those that are missing, of these and of packages.txt.
install_packages() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure the equivalents of scripts/packages.txt are installed." >&2
    return
  fi
  for package in $(sed 's/#.*//' "$root/scripts/packages.txt") "$@"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  ((EUID == 0)) || as_root=(sudo)
  echo "Installing${as_root:+ with sudo}: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# install_node_packages FOLDER: the JavaScript packages that tests drive as peers, from tests/nakama's lock, into
# FOLDER/node. Installs again only when the lock has changed.
install_node_packages() {
  local source=$root/tests/nakama target=$root/$1/node
  cmp -s "$source/package-lock.json" "$target/package-lock.json" && [[ -d $target/node_modules ]] && return 0
  command -v npm >/dev/null || install_packages npm
  mkdir -p "$target"
  cp "$source/package.json" "$source/package-lock.json" "$target/"
  (cd "$target" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$root/$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
  cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
}
