# Sourced by ./run, ./test and .ci/run: the Debian 12 packages that each needs, and how the missing ones are installed.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config librsvg2-bin python3 tzdata
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev libstb-dev libimgui-dev
    libfreetype-dev libunibreak-dev fonts-quicksand fonts-mplus libopenal-dev librecast-dev
    nlohmann-json3-dev libyaml-cpp-dev zlib1g-dev libssl-dev libcurl4-openssl-dev libfmt-dev libbenchmark-dev
)
test_packages=("${game_packages[@]}" libgtest-dev libgmock-dev libcpp-httplib-dev locales)
# bench/window.sh: the game in a window of a virtual X server, with a window manager, and screenshots of it.
window_packages=("${game_packages[@]}" xvfb openbox xdotool imagemagick)
ci_packages=("${test_packages[@]}" git clang-format)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
