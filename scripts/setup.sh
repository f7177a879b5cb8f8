# Shared by ./play and ./check: installing packages and building a preset. Expects $root.

# packages_for GROUP...: the packages that scripts/packages.txt lists for these groups.
packages_for() {
    local group
    for group; do
        awk -v group="$group" '$1 == group { print $2 }' "$root/scripts/packages.txt"
    done
}

# Installed under its own name or provided by another package, as renamed packages are.
installed_packages() {
    dpkg-query -W -f '${db:Status-Status} ${Package}, ${Provides}\n' |
        sed -n 's/^installed //p' | tr ',' '\n' | awk 'NF { print $1 }'
}

# install_packages GROUP...: installs those of the groups' packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian or Ubuntu. If the build fails, install your system's versions of:"
        packages_for "$@" | xargs | fold -s
        return
    fi

    local missing sudo=()
    mapfile -t missing < <(packages_for "$@" | grep -vxFf <(installed_packages))
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET [CMAKE OPTION...]
configure() {
    local preset=$1
    shift
    cmake -S "$root" --preset "$preset" --log-level=WARNING "$@" >/dev/null
}
