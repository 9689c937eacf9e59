# vt_subsystem(NAME target [QT] [DEPS libs...] [TEST_DEPS libs...])
#
# Builds the folder's *.cpp (all but *_test.cpp and main.cpp) into the library NAME, and its
# *_test.cpp files into one GoogleTest program NAME_tests registered with ctest. The folder itself
# is on the include path of dependants through the project root, so includes read
# "generator/model/terrain_grid.h".
function(vt_subsystem)
  cmake_parse_arguments(VT "QT" "NAME" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  if(sources)
    add_library(${VT_NAME} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${VT_NAME} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${VT_NAME} ${scope} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${VT_NAME} ${scope} ${VT_DEPS})
  if(VT_QT)
    set_target_properties(${VT_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${VT_NAME} ${scope} Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()

  if(tests)
    add_executable(${VT_NAME}_tests ${tests})
    target_link_libraries(${VT_NAME}_tests PRIVATE ${VT_NAME} ${VT_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${VT_NAME}_tests PRIVATE VT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    if(VT_QT)
      set_target_properties(${VT_NAME}_tests PROPERTIES AUTOMOC ON)
      target_link_libraries(${VT_NAME}_tests PRIVATE Qt6::Test)
    endif()
    add_test(NAME ${VT_NAME} COMMAND ${VT_NAME}_tests)
    set_tests_properties(${VT_NAME} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VT_BUILD_DIR=${PROJECT_BINARY_DIR}"
      TIMEOUT 600)
  endif()
endfunction()
