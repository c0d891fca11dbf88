# The Win32 backend: the system's own controls, message loop and message boxes.
add_library(vcl_win32 OBJECT
    backends/win32/CopyMenu.cpp
    backends/win32/Dpi.cpp
    backends/win32/RunningMark.cpp
    backends/win32/SharedFonts.cpp
    backends/win32/TabletService.cpp
    backends/win32/TextInk.cpp
    backends/win32/Win32Application.cpp
    backends/win32/Win32Backend.cpp
    backends/win32/Win32Button.cpp
    backends/win32/Win32Edit.cpp
    backends/win32/Win32Form.cpp
    backends/win32/Win32Label.cpp
    backends/win32/Win32MessageBox.cpp
    backends/win32/Win32Resources.cpp
    backends/win32/Win32String.cpp
    backends/win32/Window.cpp)
# The lookup of the newer system functions, a library of its own: a test build links its own in
# place of it (tests/windows/OlderSystems.cpp).
add_library(vcl_win32_newer_functions STATIC backends/win32/NewerFunctions.cpp)
target_link_libraries(vcl_win32_newer_functions PUBLIC rtl user32)
target_link_libraries(vcl_win32 PUBLIC rtl vcl_win32_newer_functions comctl32 gdi32 user32)

# Embeds file in target's program as an RCDATA resource of the name given, as Resources.h loads it.
function(vcl_embed_resource target name file)
    get_filename_component(absolute "${file}" ABSOLUTE)
    string(MAKE_C_IDENTIFIER "${name}" identifier)
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_${identifier}.rc")
    file(WRITE "${rc}" "LANGUAGE 0x19, 0x01\n${name} RCDATA \"${absolute}\"\n")
    # A static library's resources would be dropped by the linker: the program compiles them.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
        target_sources(${target} INTERFACE "${rc}")
    else()
        target_sources(${target} PRIVATE "${rc}")
    endif()
    set_property(SOURCE "${rc}" APPEND PROPERTY OBJECT_DEPENDS "${absolute}")
endfunction()
