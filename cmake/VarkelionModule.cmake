# One folder of src/ is one static library. A library sees only its own headers
# and those of the libraries it links: each gets a private include root that
# holds a link to its folder alone, so an include that points upward fails to
# build instead of quietly compiling.
#
#   vk_module(NAME settings FOLDER settings DEPS vk_platform vk_util QT Core)
#
# Sources are every .cpp and .h of the folder (not of its subfolders, which are
# libraries of their own).
function(vk_module)
  cmake_parse_arguments(M "" "NAME;FOLDER" "DEPS;QT" ${ARGN})
  set(target vk_${M_NAME})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/${M_FOLDER}/*.cpp
    ${CMAKE_SOURCE_DIR}/src/${M_FOLDER}/*.h)
  set(root ${CMAKE_BINARY_DIR}/include/${M_NAME})
  get_filename_component(parent ${root}/${M_FOLDER} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${M_FOLDER} ${root}/${M_FOLDER} SYMBOLIC)
  list(TRANSFORM M_QT PREPEND Qt6:: OUTPUT_VARIABLE qt_libs)

  set(implementations ${sources})
  list(FILTER implementations INCLUDE REGEX "\\.cpp$")
  if(implementations)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${M_DEPS} ${qt_libs})
  else()
    # A folder of headers only.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${qt_libs})
  endif()
endfunction()

# One test program per folder of tests/, linked with the libraries it tests.
# Each test case runs in its own process (its own temporary XDG folders).
#
#   vk_test(NAME settings LABEL unit DEPS vk_settings)
function(vk_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "DEPS;SOURCES" ${ARGN})
  set(target test_${T_NAME})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE vk_test_support ${T_DEPS} GTest::gtest GTest::gmock)
  add_dependencies(${target} vk_data)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${T_LABEL} TIMEOUT 300)
endfunction()
