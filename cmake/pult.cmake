# pult_library(NAME DEPS...): a static library of every source in the current directory.
function(pult_library name)
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER srcs INCLUDE REGEX "\\.(cpp|ui|qrc)$")
  if(srcs)
    file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    # A subsystem not built yet: an empty interface library keeps the dependency graph whole.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# pult_test_exe(NAME MAIN TIMEOUT DEPS...): a GoogleTest executable of every test source in the current directory
# and the entry MAIN, with the shared test headers and the folders of the line data; each of its tests a CTest
# test of at most TIMEOUT seconds.
function(pult_test_exe name main timeout)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs} ${main})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  target_compile_definitions(${name} PRIVATE
      PULT_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
      PULT_DATA="${PROJECT_SOURCE_DIR}/data")
  target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test GTest::gtest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${timeout})
endfunction()

# pult_test(NAME DEPS...): one GoogleTest executable of every test source in the current directory.
function(pult_test name)
  pult_test_exe(${name} ${PROJECT_SOURCE_DIR}/tests/common/test_main.cpp 300 ${ARGN})
endfunction()

# pult_x_test(NAME DEPS...): the same for tests on a real X server, whose entry starts an Xvfb of their own (they
# skip without one); the room's test folder above is on the include path for its fixtures.
function(pult_x_test name)
  pult_test_exe(${name} ${PROJECT_SOURCE_DIR}/tests/common/x_server.cpp 120 ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
endfunction()
