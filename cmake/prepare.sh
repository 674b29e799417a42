# Sourced by ./play and ./check from the project folder: installs the Debian packages of packages.txt that are missing,
# then brings the release build in Build/ up to date.

install_missing_packages() {
    local wanted=() missing=() package
    mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: if the build fails, install the equivalents of packages.txt." >&2
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing; install them as root, or install sudo: ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
        echo "Installing the missing packages with sudo: ${missing[*]}"
    else
        echo "Installing the missing packages: ${missing[*]}"
    fi
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

build_release() {
    # Configuring prints nothing worth reading unless it fails, and that goes to stderr.
    cmake --preset release >/dev/null
    cmake --build --preset release | { grep -v -e '^ninja: no work to do\.$' -e 'Re-checking globbed directories' || true; }
}
