# Cross-build for 64-bit Windows with clang instead of GCC, on the same MinGW-w64 headers and
# libraries (GCC's posix-threads libstdc++, static runtime), linked by lld: a second compiler
# that reads the product's code differently.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET   ${MINGW_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${MINGW_TRIPLE})
set(CMAKE_RC_COMPILER  ${MINGW_TRIPLE}-windres)
set(CMAKE_SYSROOT /usr/${MINGW_TRIPLE})

# Debian names GCC's folder "<version>-posix", which clang does not take for a GCC version: it
# would find neither GCC's C++ headers nor its libraries. The sysroot keeps the build
# machine's own headers out.
file(GLOB KORVEL_MINGW_GCC_DIRS LIST_DIRECTORIES true /usr/lib/gcc/${MINGW_TRIPLE}/*-posix)
list(SORT KORVEL_MINGW_GCC_DIRS COMPARE NATURAL ORDER DESCENDING)
list(GET KORVEL_MINGW_GCC_DIRS 0 KORVEL_MINGW_GCC_DIR)
set(KORVEL_MINGW_CXX_INCLUDE ${KORVEL_MINGW_GCC_DIR}/include/c++)
set(CMAKE_CXX_FLAGS_INIT "-isystem ${KORVEL_MINGW_CXX_INCLUDE} -isystem ${KORVEL_MINGW_CXX_INCLUDE}/${MINGW_TRIPLE} -isystem ${KORVEL_MINGW_CXX_INCLUDE}/backward")
# GCC's posix driver links winpthreads by itself; libstdc++'s threads need it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -L${KORVEL_MINGW_GCC_DIR} -lpthread")

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/wine-exec)
