# Cross-builds the Qt-free parts (analysis, import, command line, tests) for
# 64-bit Windows with MinGW-w64, and runs the results under Wine:
#
#   cmake -S . -B build/windows -G Ninja -DTALLYWICK_WINDOWS=OFF \
#       -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#   cmake --build build/windows && ctest --test-dir build/windows

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALLYWICK_MINGW_PREFIX x86_64-w64-mingw32)
# The POSIX thread model: the win32 one lacks std::thread and std::mutex. C
# too, for GoogleTest's own project.
set(CMAKE_C_COMPILER ${TALLYWICK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLYWICK_MINGW_PREFIX}-g++-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${TALLYWICK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static, so that every .exe runs as it is, without MinGW's runtime DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine runs the programs for ctest, in a prefix of this build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine-prefix)
