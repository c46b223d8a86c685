# The libFuzzer build: every library is compiled with coverage feedback, on
# top of the address and undefined-behaviour checks the top-level list turns
# on for it, so a fault in a parser is found where it happens, not later.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VARKELION_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link)

add_custom_target(vk_fuzz)

# One fuzz target: fuzz/<NAME>_fuzz.cpp linked with the libraries it feeds,
# built as bin/fuzz_<NAME>; its seed corpus is fuzz/corpus/<NAME>/.
#
#   vk_fuzz_target(NAME hive DEPS vk_platform)
function(vk_fuzz_target)
  cmake_parse_arguments(F "" "NAME" "DEPS" ${ARGN})
  set(target fuzz_${F_NAME})
  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${F_NAME}_fuzz.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${F_DEPS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  add_dependencies(vk_fuzz ${target})
endfunction()
