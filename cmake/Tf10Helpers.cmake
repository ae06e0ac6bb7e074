# Small helpers so that adding a source or a test to a subsystem is one line.

# Adds sources to the Qt-free core library.
function(tf10_core_sources)
    target_sources(tf10_core PRIVATE ${ARGN})
endfunction()

# Adds sources to the platform library (core + QtCore).
function(tf10_platform_sources)
    target_sources(tf10_platform PRIVATE ${ARGN})
endfunction()

# Adds sources to the gui library (platform + QtWidgets + QtPrintSupport).
function(tf10_gui_sources)
    target_sources(tf10_gui PRIVATE ${ARGN})
endfunction()

# tf10_unit_test(NAME name SOURCES a.cpp b.cpp [LIBS extra])
# A GoogleTest executable on the core only: a stray Qt include fails to build here.
function(tf10_unit_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE tf10_core tf10_test_fixtures GTest::gtest_main ${T_LIBS})
    gtest_discover_tests(${T_NAME} PROPERTIES LABELS unit
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# tf10_gui_test(NAME name SOURCES a.cpp [LIBS extra])
# A QtTest executable run on the offscreen platform.
function(tf10_gui_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${T_NAME} PRIVATE tf10_gui Qt6::Test ${T_LIBS})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${T_NAME} PROPERTIES LABELS gui
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
