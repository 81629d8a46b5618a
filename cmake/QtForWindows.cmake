# Initial cache for Qt Base built for 64-bit Windows with MinGW-w64
# (scripts/build-qt-windows): static, release, and only what the program and
# its tests use. Any change here makes the script build Qt anew.

set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(QT_QMAKE_TARGET_MKSPEC win32-g++ CACHE STRING "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")
set(QT_BUILD_MANUAL_TESTS OFF CACHE BOOL "")

# Modules: Core, Gui, Widgets and Test; nothing else.
foreach(feature network sql dbus printsupport concurrent xml opengl_desktop vulkan
                sql_sqlite openssl icu glib)
    set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()

# Third-party code: Qt's own bundled copies, as there are no MinGW builds of
# them on the system.
foreach(library zlib png pcre2 harfbuzz freetype doubleconversion jpeg libb2 md4c)
    set(FEATURE_system_${library} OFF CACHE BOOL "")
endforeach()
set(FEATURE_freetype ON CACHE BOOL "")
set(FEATURE_jpeg OFF CACHE BOOL "")
set(FEATURE_gif OFF CACHE BOOL "")

# Debian's source lacks the bundled tablet header; the program takes no pen input.
set(FEATURE_tabletevent OFF CACHE BOOL "")
# Direct2D stays on: without it Gui leaves out the DirectWrite font database
# that the Windows platform plugin still calls.
