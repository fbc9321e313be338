set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# One folder of src as a static library, included by its path from src.
function(marivend_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS;PRIVATE_LINKS")
    qt_add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
endfunction()

# A library that is also a QML module. Its files may lie in subfolders; the module is flat.
# CLASSES names pairs of a header and a source file by their common stem.
function(marivend_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "CLASSES;SOURCES;QML;LINKS;PRIVATE_LINKS")
    marivend_class_files(class_files ${arg_CLASSES})
    marivend_add_library(${target} SOURCES ${class_files} ${arg_SOURCES}
                         LINKS ${arg_LINKS} Qt6::Qml PRIVATE_LINKS ${arg_PRIVATE_LINKS})

    # The generated type registration includes each header by its bare name.
    foreach(file IN LISTS class_files arg_SOURCES)
        cmake_path(GET file PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
    foreach(file IN LISTS arg_QML)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()

    if(NOT MARIVEND_COMPILE_QML)
        set(options NO_CACHEGEN)
    endif()
    if(NOT arg_URI STREQUAL "Marivend.Kit")
        set(dependencies Marivend.Kit)
    endif()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml ${options}
                      DEPENDENCIES QtQuick ${dependencies} QML_FILES ${arg_QML})
endfunction()

function(marivend_class_files result)
    set(files)
    foreach(stem IN LISTS ARGN)
        list(APPEND files ${stem}.h ${stem}.cpp)
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Embeds the files of the assets folder that match the patterns, under the same paths.
function(marivend_add_assets target)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/assets/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    qt_add_resources(${target} ${target}_assets PREFIX / BASE ${PROJECT_SOURCE_DIR}/assets FILES ${files})
endfunction()
