# GoogleTest from the Debian sources, built with the cross compiler; tests run under Wine through CTest.
enable_testing()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)

# fws_add_test(NAME name SOURCES ... LIBS ... [LABELS ...] [TIMEOUT s] [SERIAL])
# SERIAL: the test needs the keyboard focus or SendInput, so it never runs beside another test.
# A test executable lives in the program folder (build/dist) and runs with it as its
# working directory, so it finds the skin, the simulated device libraries and the shipped data.
function(fws_add_test)
  cmake_parse_arguments(T "SERIAL" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FWS_TEST_BIN_DIR})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} fws_test_support gtest)
  target_compile_definitions(${T_NAME} PRIVATE
    FWS_DIST_DIR="${FWS_DIST_DIR}" FWS_SCREENS_DIR="${FWS_SCREENS_DIR}"
    FWS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY ${FWS_DIST_DIR})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
  if(T_SERIAL)
    set_tests_properties(${T_NAME} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
