# Every window the clinician meets, in each screen mode on a 1920x1080 and a 1024x768 screen:
# the program is brought into a state through its own windows and every shown control is
# checked for a size, a place inside its window and its containers, being on top at its centre,
# and a whole caption.
set(PEDION_REACH_PAGES
    0 1 2 3 live results recovery scale0 scale1 scalelist compare comparepanel spanwalk span
    history comparelist lap eval0 eval1 eval3 eval4 eval5
    form9 form15 form12 form14 form1tab0 form1tab1 form1tab2 form4
    form20tab0 form20tab1 form20tab2 form5 form5patient form5walk form5summary
    form22tab0 form22tab1 form22tab2 form22list form22files form22hours form22zoom
    help helpindex helpform1 helpform12 helpform20 helpform5 helplive
    report4 report7 report8 report10 report11 report12 report13 report15 report16 report17
    report22)
foreach(tab RANGE 15)
    list(APPEND PEDION_REACH_PAGES form10tab${tab})
endforeach()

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
