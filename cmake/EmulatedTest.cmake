# add_emulated_test(TARGET [ARGS...]): a test that runs TARGET under the build's emulator, for a
# build of another system: Wine for Windows, in a Wine session of its own copied from this run's
# prefix (TARGET_under_wine), or qemu-user for another processor's Linux (TARGET_under_qemu).
function(add_emulated_test target)
    if(WIN32)
        add_test(NAME ${target}_under_wine COMMAND ${target} ${ARGN})
        set_tests_properties(${target}_under_wine PROPERTIES FIXTURES_REQUIRED wine_prefix)
    else()
        add_test(NAME ${target}_under_qemu COMMAND ${target} ${ARGN})
    endif()
endfunction()
