# Registers one CTest entry per GoogleTest suite of a test program. The suite's cases share one
# process (one QApplication start instead of one per case) and each case still runs in a
# program folder of its own; a failing case is named in the suite's output.
set(PEDION_SUITE_LIST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/SuiteList.cmake)

function(pedion_add_suite_tests target)
    string(REGEX REPLACE "^test_" "" prefix ${target})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    file(GENERATE OUTPUT ${script} CONTENT
"set(suite_program [==[$<TARGET_FILE:${target}>]==])
set(suite_prefix [==[${prefix}]==])
include([==[${PEDION_SUITE_LIST_SCRIPT}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
