# Sourced by the scripts beside it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whichever packages of the named groups of packages.txt are missing.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done < <(awk -v groups=" $* " '/^\[/ { wanted = index(groups, " " substr($0, 2, length - 2) " "); next }
                                   wanted && /^[a-z]/' "$root/scripts/packages.txt")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures the preset if that has not been done, and builds it; further arguments go to the build.
build_preset() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset")
    (cd "$root" && cmake --build --preset "$preset" "$@")
}
