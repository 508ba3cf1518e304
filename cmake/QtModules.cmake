# Libraries that use Qt, and the QML modules through which templates see their classes.

find_package(Qt6 6.4 REQUIRED COMPONENTS Network Quick Svg WebSockets)

add_library(orvane_qt INTERFACE)
target_link_libraries(orvane_qt INTERFACE
    Qt6::Network Qt6::Quick Qt6::Svg Qt6::WebSockets nlohmann_json::nlohmann_json)

# A precompiled header that several targets share, and so must all be compiled alike for.
function(orvane_precompile target)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${target} OBJECT ${source})
    target_link_libraries(${target} PRIVATE orvane_qt)
    set(headers <QQuickItem> <QQmlComponent> <QQmlContext> <QQmlEngine> <QDateTime> <coroutine>
        <random> <nlohmann/json.hpp> ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})
    # g++ crashes on a precompiled header from another checkout, so it stays out of the compiler
    # cache. The cache knows it by what went into it instead, and still shares the files that use it.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
    set(header ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx)
    file(WRITE ${header}${CMAKE_PCH_EXTENSION}.sum
        "${headers} ${Qt6_VERSION} ${nlohmann_json_VERSION}")
endfunction()
orvane_precompile(orvane_pch)

# orvane_use_qt(target [precompiled header])
function(orvane_use_qt target)
    set(headers ${ARGN} orvane_pch)
    list(GET headers 0 header)
    target_link_libraries(${target} PUBLIC orvane_qt)
    target_precompile_headers(${target} REUSE_FROM ${header})
    orvane_batch(${target})
    # Programs would otherwise get -fPIE, which the precompiled header was not built with.
    target_compile_options(${target} PRIVATE -fPIC)
endfunction()

get_target_property(moc Qt6::moc LOCATION)
set(qml_macros ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}/QtQmlIntegration/qqmlintegration.h)
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc.in ${PROJECT_BINARY_DIR}/moc @ONLY)

# orvane_module(target URI folder...): the folders' sources as an object library whose QML_ELEMENT
# classes form the QML module URI. The rules are a library of their own, without Qt.
function(orvane_module target uri)
    orvane_sources(sources ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/match/rules/")
    add_library(${target} OBJECT ${sources})
    orvane_use_qt(${target})
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc AUTOGEN_ORIGIN_DEPENDS OFF)
    # moc would not notice a new header by itself, but a new file makes CMake run again.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    qt_extract_metatypes(${target} OUTPUT_FILES metatypes)

    set(registration ${CMAKE_CURRENT_BINARY_DIR}/${target}_types.cpp)
    add_custom_command(OUTPUT ${registration}
        COMMAND Qt6::qmltyperegistrar --import-name=${uri} --major-version=1 --minor-version=0
            -o ${registration} ${metatypes}
        DEPENDS ${metatypes})
    target_sources(${target} PRIVATE ${registration})

    # The registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE header_folders)
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties(${registration} PROPERTIES
        INCLUDE_DIRECTORIES "${header_folders}" SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON)
    set_property(GLOBAL APPEND PROPERTY ORVANE_MODULES ${target})
    set_property(GLOBAL APPEND PROPERTY ORVANE_MODULE_URIS ${uri})
    set_property(GLOBAL APPEND PROPERTY ORVANE_METATYPES ${metatypes})
endfunction()
