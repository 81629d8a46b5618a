# The Debian packages the build needs; sourced by scripts/run and scripts/test.
# shellcheck shell=bash
build_packages=(build-essential cmake ninja-build qt6-base-dev libgl-dev libxcb1-dev)
test_packages=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-dev locales
    desktop-file-utils appstream man-db imagemagick)
# CPack finds the executables with file and their dependencies with dpkg-shlibdeps.
package_packages=(dpkg-dev file)
