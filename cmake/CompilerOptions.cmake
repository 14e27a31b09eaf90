# Warnings and runtime settings shared by every target of the tree.

# A configuration that checks the product with another compiler fails on any warning.
option(KORVEL_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)

if(MSVC)
    add_compile_options(/W4 /utf-8 /permissive-)
    if(KORVEL_WARNINGS_AS_ERRORS)
        add_compile_options(/WX)
    endif()
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _CRT_SECURE_NO_WARNINGS)
    set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
    return()
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(KORVEL_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(KORVEL_WINDOWS)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
    # No MinGW DLL may be needed next to our executables.
    add_link_options(-static -static-libgcc -static-libstdc++)
else()
    option(KORVEL_SANITIZE "Build the native configuration with ASan and UBSan" ON)
    if(KORVEL_SANITIZE)
        add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        add_link_options(-fsanitize=address,undefined)
    endif()
endif()
