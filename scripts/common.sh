# shellcheck shell=bash
# What ./run, ./test and .ci/run share: installing packages, configuring and building.
# Progress goes to standard error, which leaves standard output to the job itself.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"

# Packages that were asked for on a system where it cannot be told whether they are there.
unchecked_packages=()

fail() {
    echo "$*" >&2
    exit 1
}

has_command() {
    command -v "$1" >/dev/null
}

# missing_packages PACKAGE...: prints those that are not installed, one a line.
missing_packages() {
    local installed package
    installed=$(dpkg-query --show --showformat '${Package} ${db:Status-Status}\n' "${@%:*}" \
        2>/dev/null || true)
    for package in "$@"; do
        if [[ $package == *:* ]]; then
            has_command "${package#*:}" || echo "${package%:*}"
        elif [[ $'\n'$installed != *$'\n'"$package installed"* ]]; then
            echo "$package"
        fi
    done
}

# require PACKAGE...: installs those that are missing.
require() {
    if ! has_command apt-get; then
        unchecked_packages+=("${@%:*}")
        return
    fi
    local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get --quiet --yes)
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0

    local advice="Install these packages as root, then try again: ${missing[*]}"
    if ((EUID != 0)); then
        has_command sudo || fail "$advice"
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing ${missing[*]}" >&2
    # One unreachable source fails the update, though the packages may well be on another.
    "${apt[@]}" update >&2 || true
    "${apt[@]}" install --no-install-recommends "${missing[@]}" >&2 || fail "$advice"
}

build_failed() {
    ((${#unchecked_packages[@]} > 0)) || fail "The build failed."
    fail "The build failed. It needs what Debian 12 calls: ${unchecked_packages[*]}"
}

build_directory() {
    if [[ $1 == default ]]; then echo "$ROOT/build"; else echo "$ROOT/build/$1"; fi
}

is_configured() {
    [[ -f $(build_directory "$1")/build.ninja ]]
}

# configure PRESET [OPTION=VALUE...]: does nothing when the build has those options already.
configure() {
    local preset=$1 option current=true
    shift
    is_configured "$preset" || current=false
    for option in "$@"; do
        grep -qsx "${option%%=*}:BOOL=${option#*=}" "$(build_directory "$preset")/CMakeCache.txt" ||
            current=false
    done
    $current || cmake -S "$ROOT" --preset "$preset" "${@/#/-D}" >&2 || build_failed
}

# build PRESET TARGET: prints nothing when the target is built already, as it is at most starts.
# On a terminal the build tool keeps its progress to one line and the compilers' colours; elsewhere
# it prints a line for each step.
build() {
    local directory manifest
    directory=$(build_directory "$1")
    # CMake looks for files that came or went in the globbed folders, and configures again after a
    # change to its own files. It is quiet about that unless something is wrong.
    if ! manifest=$(cmake --build "$directory" --target build.ninja 2>&1); then
        echo "$manifest" >&2
        build_failed
    fi
    [[ $manifest != *Warning* ]] || echo "$manifest" >&2
    # Named by its full path, the manifest is one that Ninja does not look at again: that look
    # would end a dry run before the target, and print a line of its own amid the progress.
    local ninja=(cmake --build "$directory" --target "$2" -- -f "$directory/build.ninja")
    [[ $("${ninja[@]}" -n 2>&1) != "ninja: no work to do." ]] || return 0
    "${ninja[@]}" >&2 || build_failed
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
    (cd "$ROOT" && ctest --preset "$1" --parallel "$(nproc)" "${@:2}")
}
