# The kinds of target in this project. Sources are found by folder, so a new file needs no entry.

# silkorbit_precompile(<name> LINKS <libraries> HEADERS <headers>): headers compiled once for many targets.
function(silkorbit_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;HEADERS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "// Carries the precompiled headers.\n")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(SILKORBIT_COMMON_HEADERS
    <QAbstractButton> <QApplication> <QBoxLayout> <QDateTime> <QDir> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPainterPath> <QPointer> <QRegularExpression> <QUrl>
    <QVariantAnimation> <QWidget> <chrono> <functional> <memory> <optional>)
silkorbit_precompile(qt_headers LINKS Qt6::Widgets HEADERS ${SILKORBIT_COMMON_HEADERS})

# silkorbit_sources(<variable> <folder>): the C++ files below the folder, without main.cpp and plug-ins.
function(silkorbit_sources variable folder)
    file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER files EXCLUDE REGEX "(^|/)(main\\.cpp$|plugins/)")
    set(${variable} ${files} PARENT_SCOPE)

    # moc looks for new headers only after a CMake file has changed, so the findings are made one.
    cmake_path(GET folder FILENAME name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake CONTENT "# ${files}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake)
endfunction()

# silkorbit_layer(<name> [<layer below>]): one folder of src/ with its layouts.
# A layer is reached through an include folder that holds it alone, so an upward include does not compile.
function(silkorbit_layer name)
    silkorbit_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    file(GLOB layouts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/layouts/${name}/*.ui)
    set(includes ${PROJECT_BINARY_DIR}/include/layers/${name})
    set(CMAKE_CURRENT_BINARY_DIR ${PROJECT_BINARY_DIR}/include/layouts/${name})
    file(MAKE_DIRECTORY ${includes} ${CMAKE_CURRENT_BINARY_DIR})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${includes}/${name} SYMBOLIC)
    qt_wrap_ui(sources ${layouts})

    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/qt_headers.cpp)
    target_include_directories(${name} PUBLIC ${includes} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARGN})
    target_precompile_headers(${name} REUSE_FROM qt_headers)
endfunction()

# silkorbit_plugin(<name> <libraries>): src/platform/plugins/<name>, loaded on first use.
# A plug-in sees the platform's headers but links none of its code.
function(silkorbit_plugin name)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/plugins/${name}/*.cpp
         ${PROJECT_SOURCE_DIR}/src/platform/plugins/${name}/*.h)
    add_library(${name}_plugin MODULE ${sources})
    set_target_properties(${name}_plugin PROPERTIES PREFIX "" OUTPUT_NAME ${name}
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${SILKORBIT_PLUGIN_FOLDER})
    target_include_directories(${name}_plugin PRIVATE ${PROJECT_BINARY_DIR}/include/layers/platform)
    target_link_libraries(${name}_plugin PRIVATE ${ARGN})
    add_dependencies(plugins ${name}_plugin)
    install(TARGETS ${name}_plugin LIBRARY DESTINATION ${SILKORBIT_PLUGIN_FOLDER})
endfunction()

add_custom_target(plugins)
