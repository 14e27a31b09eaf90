# Third-party code: zlib and stb_image from the system's packages, GoogleTest from its sources.

# zlib: raw inflate and CRC-32 for the ZIP reader. Linked statically into Windows programs,
# which must need no DLL beside them (a cache from before this choice is searched again).
if(KORVEL_WINDOWS AND NOT MSVC)
    set(ZLIB_USE_STATIC_LIBS ON)
    if(ZLIB_LIBRARY_RELEASE MATCHES "\\.dll\\.a$")
        unset(ZLIB_LIBRARY_RELEASE CACHE)
    endif()
endif()
find_package(ZLIB REQUIRED)

# stb_image: header only. It is added after the system's own directories so that the
# cross-build never sees Linux headers that happen to live beside it.
set(KORVEL_STB_DIR "/usr/include/stb" CACHE PATH "Directory holding stb_image.h")
add_library(stb_image INTERFACE)
if(MSVC)
    target_include_directories(stb_image SYSTEM INTERFACE ${KORVEL_STB_DIR})
else()
    target_compile_options(stb_image INTERFACE -idirafter ${KORVEL_STB_DIR})
endif()

# GoogleTest, built with the same compiler and flags as our code.
set(KORVEL_GOOGLETEST_DIR "/usr/src/googletest" CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${KORVEL_GOOGLETEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
