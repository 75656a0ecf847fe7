# Baked content does not depend on the build type, so all presets share one folder of it.
set(BAKED_FOLDER ${PROJECT_SOURCE_DIR}/build/baked)
option(BAKE_CONTENT "Bake the content as part of the build" ON)

add_custom_target(baked COMMAND bake ${PROJECT_SOURCE_DIR}/content ${BAKED_FOLDER} COMMENT "Baking content" VERBATIM)
if(BAKE_CONTENT)
    set_target_properties(baked PROPERTIES EXCLUDE_FROM_ALL OFF)
endif()

# Programs find their content at ../share/brindlemoor/, in the build folder as well as when installed.
set(share ${CMAKE_BINARY_DIR}/share/brindlemoor)
file(MAKE_DIRECTORY ${share} ${BAKED_FOLDER})
foreach(folder ${PROJECT_SOURCE_DIR}/content ${BAKED_FOLDER})
    cmake_path(GET folder FILENAME name)
    file(RELATIVE_PATH link ${share} ${folder})
    file(CREATE_LINK ${link} ${share}/${name} SYMBOLIC)
    install(DIRECTORY ${folder} DESTINATION share/brindlemoor PATTERN ".*" EXCLUDE)
endforeach()
install(TARGETS brindlemoor DESTINATION bin)
install(FILES packaging/brindlemoor.desktop DESTINATION share/applications)
install(FILES content/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brindlemoor.svg)
