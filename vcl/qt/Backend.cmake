# The Qt 6 Widgets backend.
target_sources(vcl PRIVATE
    qt/EditWidget.cpp
    qt/QtApplication.cpp
    qt/QtButton.cpp
    qt/QtEdit.cpp
    qt/QtFont.cpp
    qt/QtForm.cpp
    qt/QtLabel.cpp
    qt/QtMessageBox.cpp
    qt/QtResources.cpp
    qt/QtString.cpp)
target_link_libraries(vcl PUBLIC Qt6::Widgets)
set_target_properties(vcl PROPERTIES AUTOMOC OFF)

# Embeds file in target's program under the resource name given, as Resources.h loads it.
function(vcl_embed_resource target name file)
    get_filename_component(absolute "${file}" ABSOLUTE)
    string(MAKE_C_IDENTIFIER "${target}_${name}" resource_target)
    set_source_files_properties("${absolute}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
    qt_add_resources(${target} ${resource_target} PREFIX "/" FILES "${absolute}")
endfunction()
