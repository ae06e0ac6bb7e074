# Small helpers so that adding a source or a test to a subsystem is one line.

# The core's layers, lowest first: the phone-type unit, then the data layer (common_files,
# types, data), then the rest of the core (app, link, docview, import). A layer's sources see
# only an include root that holds its own folders and those below, so an include of a folder
# above fails to build, as a Qt include fails in the core.
set(TF10_DATA_LAYER_FOLDERS common_files types data)

# Makes ${CMAKE_BINARY_DIR}/layers/<name> hold links to the named folders of src/core and
# returns its path in <out>.
function(tf10_layer_include_root name out)
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    foreach(folder IN LISTS ARGN)
        if(NOT EXISTS ${root}/${folder})
            file(MAKE_DIRECTORY ${root})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/core/${folder} ${root}/${folder} SYMBOLIC)
        endif()
    endforeach()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# Adds sources to the Qt-free core library: those of a data-layer folder to its layer
# (tf10_data), every other to tf10_core.
function(tf10_core_sources)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(folder IN_LIST TF10_DATA_LAYER_FOLDERS)
        target_sources(tf10_data PRIVATE ${ARGN})
    else()
        target_sources(tf10_core PRIVATE ${ARGN})
    endif()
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
    target_link_libraries(${T_NAME} PRIVATE tf10_gui tf10_test_fixtures Qt6::Test ${T_LIBS})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${T_NAME} PROPERTIES LABELS gui
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
