# Run by CTest before testing: lists the suites of suite_program and adds a test for each, so
# that a rebuilt program's new suites are found without configuring again.
if(NOT EXISTS "${suite_program}")
    add_test("${suite_prefix}.NOT_BUILT" "${suite_program}")
    return()
endif()

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${suite_program}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE listed TIMEOUT 60)
if(NOT listed EQUAL 0)
    add_test("${suite_prefix}.LIST_FAILED" "${suite_program}")
    return()
endif()

# Suite lines start in the first column ("Suite." or "Prefix/Suite/0."); case lines are
# indented. Characters with a meaning in CMake lists are dropped before splitting.
string(REGEX REPLACE "[][;]" "" listing "${listing}")
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
foreach(line IN LISTS lines)
    # The path-independence cases each start two program runs of their own: each case is a test
    # of its own, so that they run side by side.
    if(suite MATCHES "/PathIndependence$" AND line MATCHES "^  ([A-Za-z0-9_/]+)")
        set(case "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "^.*/" "" short "${case}")
        add_test("${suite_prefix}.${suite}.${short}" "${suite_program}"
            "--gtest_filter=${suite}.${case}")
        set_tests_properties("${suite_prefix}.${suite}.${short}" PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
        continue()
    endif()
    if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
        set(suite "${CMAKE_MATCH_1}")
        if(suite MATCHES "/PathIndependence$")
            continue()
        endif()
        add_test("${suite_prefix}.${suite}" "${suite_program}" "--gtest_filter=${suite}.*")
        set_tests_properties("${suite_prefix}.${suite}" PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
        # The link road plays a second of the program's clock in ten real milliseconds against a
        # device on a pseudo terminal: beside a full machine's other tests a frame can slip into
        # the next second, so it runs alone.
        if(suite_prefix STREQUAL "road" AND suite STREQUAL "LinkRoad")
            set_tests_properties("${suite_prefix}.${suite}" PROPERTIES RUN_SERIAL TRUE)
        endif()
    endif()
endforeach()
