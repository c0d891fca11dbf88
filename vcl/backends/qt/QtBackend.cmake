# The Qt 6 Widgets backend.
add_library(vcl_qt OBJECT
    backends/qt/AccessiblePopups.cpp
    backends/qt/Announcement.cpp
    backends/qt/CaptionLabel.cpp
    backends/qt/DisplayConnection.cpp
    backends/qt/Displays.cpp
    backends/qt/EditWidget.cpp
    backends/qt/LastFrame.cpp
    backends/qt/ProgramIcon.cpp
    backends/qt/QtApplication.cpp
    backends/qt/QtBackend.cpp
    backends/qt/QtButton.cpp
    backends/qt/QtEdit.cpp
    backends/qt/QtFont.cpp
    backends/qt/QtForm.cpp
    backends/qt/QtLabel.cpp
    backends/qt/QtMessageBox.cpp
    backends/qt/QtResources.cpp
    backends/qt/QtString.cpp
    backends/qt/TerminationRequest.cpp
    backends/qt/ToolkitExit.cpp)
# The toolkit's display connection is reached through its native interfaces (the Wayland one is in
# its platform interface), and asked whether it broke through the client library that the
# toolkit's platform plugin loaded (see DisplayConnection.cpp).
target_link_libraries(vcl_qt PUBLIC rtl Qt6::Widgets PRIVATE Qt6::GuiPrivate ${CMAKE_DL_LIBS})
set_target_properties(vcl_qt PROPERTIES AUTOMOC OFF)

# Embeds file in target's program under the resource name given, as Resources.h loads it.
function(vcl_embed_resource target name file)
    get_filename_component(absolute "${file}" ABSOLUTE)
    string(MAKE_C_IDENTIFIER "${target}_${name}" resource_target)
    set_source_files_properties("${absolute}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
    qt_add_resources(${target} ${resource_target} PREFIX "/" FILES "${absolute}")
endfunction()

# The window icon's pixels in every size, decoded from the images given when the program is built
# (see IconPixels.cpp) and embedded uncompressed, all in one resource of the name given, so that
# starting decodes nothing and looks up one resource.
add_executable(vcl_icon_pixels backends/qt/IconPixels.cpp)
target_link_libraries(vcl_icon_pixels PRIVATE Qt6::Gui)
function(vcl_embed_icon target name)
    set(images)
    foreach(image ${ARGN})
        get_filename_component(absolute "${image}" ABSOLUTE)
        list(APPEND images "${absolute}")
    endforeach()
    string(MAKE_C_IDENTIFIER "${target}_${name}" resource_target)
    set(pixels "${CMAKE_CURRENT_BINARY_DIR}/${resource_target}.argb32")
    # In a cross build the tool is the target's, and runs under the build's emulator.
    add_custom_command(OUTPUT "${pixels}"
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:vcl_icon_pixels> "${pixels}" ${images}
        DEPENDS vcl_icon_pixels ${images}
        COMMENT "Decoding the icon ${name}")
    set_source_files_properties("${pixels}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
    qt_add_resources(${target} ${resource_target} PREFIX "/" FILES "${pixels}" OPTIONS --no-compress)
endfunction()
