# One static library per source folder, one test program per test folder.
# Sources are picked up by pattern so that a new module needs no edit here;
# files ending in _main.cpp hold a program's main and stay out of the library.

set(JC_AREAS "")

function(jc_area name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER _src EXCLUDE REGEX "_main\\.cpp$")
  if(NOT _src)
    # An area without code yet still gets a library so that the link group is fixed.
    set(_src ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(jc_${name} STATIC ${_src})
  target_include_directories(jc_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(jc_${name} PRIVATE ${JC_COMPILE_OPTIONS})
  target_compile_definitions(jc_${name} PUBLIC JC_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  list(APPEND JC_AREAS ${name})
  set(JC_AREAS ${JC_AREAS} PARENT_SCOPE)
endfunction()

function(jc_finish_areas)
  set(_libs "")
  foreach(a IN LISTS JC_AREAS)
    list(APPEND _libs jc_${a})
    target_include_directories(jc_${a} SYSTEM PUBLIC ${LPSOLVE_INCLUDE} ${CMINPACK_INCLUDE})
  endforeach()
  list(JOIN _libs "," _joined)
  add_library(jc_all INTERFACE)
  target_link_libraries(jc_all INTERFACE "$<LINK_GROUP:RESCAN,${_joined}>" ${JC_SYSTEM_LIBS})
  target_include_directories(jc_all INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated
                             ${LPSOLVE_INCLUDE} ${CMINPACK_INCLUDE})
endfunction()

function(jc_program name main_source)
  add_executable(${name} ${main_source})
  target_compile_options(${name} PRIVATE ${JC_COMPILE_OPTIONS})
  target_link_libraries(${name} PRIVATE jc_all)
endfunction()

function(jc_area_tests)
  foreach(a IN LISTS JC_AREAS)
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${a}/*.cpp)
    if(_tests)
      add_executable(tests_${a} ${_tests})
      target_compile_options(tests_${a} PRIVATE ${JC_COMPILE_OPTIONS})
      target_compile_definitions(tests_${a} PRIVATE
        JC_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/${a}"
        JC_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
        JC_BINARY_DIR="${CMAKE_BINARY_DIR}")
      target_link_libraries(tests_${a} PRIVATE jc_all GTest::gtest GTest::gmock GTest::gtest_main)
      # Death tests fork; run each test program from the build tree.
      gtest_discover_tests(tests_${a} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                           DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${a})
      # Tests that need a built program wait for it.
      add_dependencies(tests_${a} jointcalc grview)
    endif()
  endforeach()
endfunction()
