# Fuzz entries belong to the native configuration. Each one gets a corpus replay that every
# test run executes (also where libFuzzer is not available) and, with clang, a libFuzzer
# program that scripts/fuzz runs.

# korvel_add_fuzzing_variant(<library>): <library>_fuzzing, the same sources and links
# compiled with coverage feedback for libFuzzer.
function(korvel_add_fuzzing_variant library)
    if(KORVEL_WINDOWS OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    get_target_property(sources ${library} SOURCES)
    get_target_property(source_dir ${library} SOURCE_DIR)
    get_target_property(links ${library} LINK_LIBRARIES)
    list(TRANSFORM sources PREPEND "${source_dir}/" REGEX "^[^/]")
    add_library(${library}_fuzzing STATIC ${sources})
    target_include_directories(${library}_fuzzing PUBLIC ${PROJECT_SOURCE_DIR})
    # A library linked that has a variant of its own brings that one, so that a fuzz entry
    # links each source once, with coverage feedback.
    if(links)
        foreach(link IN LISTS links)
            if(TARGET ${link}_fuzzing)
                target_link_libraries(${library}_fuzzing PUBLIC ${link}_fuzzing)
            else()
                target_link_libraries(${library}_fuzzing PUBLIC ${link})
            endif()
        endforeach()
    endif()
    target_compile_options(${library}_fuzzing PRIVATE -fsanitize=fuzzer-no-link)
endfunction()

# korvel_add_fuzz_entry(<name> SOURCE <file> LIBRARY <library>)
#   <name>_fuzz_corpus_replay (ctest): runs the entry once on every file of fuzz_<name>_corpus/
#     and fuzz_<name>_regressions/ beside the calling CMakeLists.txt;
#   fuzz_<name>: the libFuzzer program, linked with <library>_fuzzing.
function(korvel_add_fuzz_entry name)
    cmake_parse_arguments(ARG "" "SOURCE;LIBRARY" "" ${ARGN})
    if(KORVEL_WINDOWS)
        return()
    endif()
    add_executable(${name}_fuzz_replay ${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/tests/support/FuzzReplayMain.cpp)
    target_link_libraries(${name}_fuzz_replay PRIVATE ${ARG_LIBRARY})
    target_include_directories(${name}_fuzz_replay PRIVATE ${PROJECT_SOURCE_DIR})
    add_test(NAME ${name}_fuzz_corpus_replay
        COMMAND ${name}_fuzz_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_${name}_corpus
                                    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_${name}_regressions)
    set_tests_properties(${name}_fuzz_corpus_replay PROPERTIES TIMEOUT 300)
    if(TARGET ${ARG_LIBRARY}_fuzzing)
        add_executable(fuzz_${name} ${ARG_SOURCE})
        target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBRARY}_fuzzing)
        target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR})
        target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    endif()
endfunction()
