# Every window the clinician meets, in each screen mode on a 1920x1080 and a 1024x768 screen:
# the program is brought into a state through its own windows and every shown control is
# checked for a size, a place inside its window and its containers, being on top at its centre,
# and a whole caption.
file(STRINGS ${PROJECT_SOURCE_DIR}/tools/windowshot/pages.txt PEDION_REACH_PAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/tools/windowshot/pages.txt)

foreach(screen 1920x1080 1024x768)
    foreach(mode 0 1)
        foreach(page ${PEDION_REACH_PAGES})
            add_test(NAME reach.${screen}.mode${mode}.${page}
                COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/reach/check-page $<TARGET_FILE:windowshot>
                    ${CMAKE_CURRENT_SOURCE_DIR}/reach/screen-${screen}.json ${mode} ${page})
            set_tests_properties(reach.${screen}.mode${mode}.${page} PROPERTIES TIMEOUT 120)
        endforeach()
    endforeach()
endforeach()
