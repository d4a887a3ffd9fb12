# What ./play and ./check share: installing the packages and building. Sourced from the repository's root.

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'Cannot go on: %s\n' "$*" >&2
    exit 1
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not a Debian system; the equivalents of tools/packages.txt must already be installed"
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done <tools/packages.txt
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "installing packages needs root or sudo. Install: ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || fail "the package lists could not be updated"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "these packages could not be installed: ${missing[*]}"
}

# build FOLDER TARGET [CMAKE OPTIONS...]
build() {
    local folder=$1 target=$2
    shift 2
    say "Building in $folder (the first time takes some minutes)"
    if [[ ! -f $folder/build.ninja ]]; then
        cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" || fail "CMake could not set up the build"
    fi
    cmake --build "$folder" --target "$target" || fail "the build failed"
}
