# shellcheck shell=bash disable=SC2034
# Every Debian 12 package that the project needs, by what it is needed for.
# NAME:COMMAND is a package that is not wanted when the command is there from another source.

PLAY_PACKAGES=(
    cmake ninja-build g++ pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libfontconfig-dev fonts-noto-cjk libunibreak-dev
    libcurl4-openssl-dev libboost-dev libfmt-dev libpugixml-dev
    default-jdk
    # The pictures and the music are made from their sources by the build.
    nodejs:node npm:npm
    abcmidi fluidsynth timgm6mb-soundfont sox lame
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev xvfb xauth xdotool util-linux)
FORMAT_PACKAGES=(clang-format)
CI_PACKAGES=(clang clang-tidy libclang-rt-dev bsdutils)
