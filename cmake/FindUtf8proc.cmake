# utf8proc, the Unicode tables of the letter analysis: Debian's
# libutf8proc-dev, or for Windows the static library that
# scripts/build-utf8proc-windows builds. Defines utf8proc::utf8proc.

# A folder found before and gone since (a cache of Windows builds made anew
# under another key) is looked for again.
foreach(found Utf8proc_INCLUDE_DIR Utf8proc_LIBRARY)
    if(${found} AND NOT EXISTS "${${found}}")
        unset(${found} CACHE)
    endif()
endforeach()
find_path(Utf8proc_INCLUDE_DIR utf8proc.h)
find_library(Utf8proc_LIBRARY NAMES utf8proc)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Utf8proc REQUIRED_VARS Utf8proc_LIBRARY Utf8proc_INCLUDE_DIR)

if(Utf8proc_FOUND AND NOT TARGET utf8proc::utf8proc)
    add_library(utf8proc::utf8proc UNKNOWN IMPORTED)
    set_target_properties(utf8proc::utf8proc PROPERTIES
        IMPORTED_LOCATION "${Utf8proc_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${Utf8proc_INCLUDE_DIR}")
    if(Utf8proc_LIBRARY MATCHES "\\.a$")
        # Its header declares the functions as a DLL's unless told otherwise.
        set_property(TARGET utf8proc::utf8proc PROPERTY INTERFACE_COMPILE_DEFINITIONS UTF8PROC_STATIC)
    endif()
endif()
