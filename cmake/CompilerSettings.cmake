# Settings every target of the project shares.

# The shares must be bit-exact IEEE doubles: no fused multiply-add, no x87
# extended precision.
if(MSVC)
    add_compile_options(/W4 /permissive- /fp:precise /utf-8)
else()
    add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$")
        add_compile_options(-msse2 -mfpmath=sse)
    endif()
endif()

if(TALLYWICK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(TALLYWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer keeps its own shadow memory and cannot share a process with
# AddressSanitizer.
if(TALLYWICK_SANITIZE_THREADS)
    if(TALLYWICK_SANITIZE)
        message(FATAL_ERROR "TALLYWICK_SANITIZE and TALLYWICK_SANITIZE_THREADS exclude each other")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
