# quenda_library(NAME <target> [ALIAS <ns::name>] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library whose headers are included by their path from the source root ("platform/vb/collection.h").
function(quenda_library)
  cmake_parse_arguments(ARG "" "NAME;ALIAS" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(ARG_ALIAS)
    add_library(${ARG_ALIAS} ALIAS ${ARG_NAME})
  endif()
endfunction()

# quenda_test(NAME <target> SOURCES ... LIBS ...)
# One GoogleTest executable per library. Its main (tests/support) starts a QApplication on the offscreen
# platform and installs the scripted UI service, so no test opens a window or blocks on a message box.
function(quenda_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} QuendaTestMain GTest::gmock)
  target_compile_definitions(${ARG_NAME} PRIVATE
    QUENDA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    QUENDA_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output")
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# The base files that baset/ generates, in one folder of the build.
set(QUENDA_BASET_DIR ${PROJECT_BINARY_DIR}/Baset)

# quenda_baset_beside(<folder>...): every program (executable) defined in those source folders, at any depth,
# finds a copy of the generated Baset folder beside it after each build, since a program reads its base files
# from there.
function(quenda_baset_beside)
  foreach(folder ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      continue()
    endif()
    set(pending ${PROJECT_SOURCE_DIR}/${folder})
    while(pending)
      list(POP_FRONT pending directory)
      get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
      list(APPEND pending ${subdirectories})
      get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
          add_custom_target(${target}Baset ALL
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUENDA_BASET_DIR} $<TARGET_FILE_DIR:${target}>/Baset
            DEPENDS Baset
            COMMENT "Placing Baset beside ${target}"
            VERBATIM)
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()
