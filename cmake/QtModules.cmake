# Libraries that use Qt, and the QML modules through which templates see their classes.

find_package(Qt6 6.4 REQUIRED COMPONENTS Network Quick Svg WebSockets)

# One precompiled header serves every Qt target, so they all share these settings.
add_library(orvane_qt INTERFACE)
target_link_libraries(orvane_qt INTERFACE
    Qt6::Network Qt6::Quick Qt6::Svg Qt6::WebSockets nlohmann_json::nlohmann_json)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
add_library(orvane_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_link_libraries(orvane_pch PRIVATE orvane_qt)
set(precompiled
    <QQuickItem> <QQmlComponent> <QQmlContext> <QQmlEngine> <QDateTime> <coroutine> <random>
    <nlohmann/json.hpp>)
target_precompile_headers(orvane_pch PRIVATE ${precompiled})
# g++ crashes on a precompiled header from another checkout, so it stays out of the compiler cache.
# The cache knows it by what went into it instead, and so still shares the files that use it.
set_target_properties(orvane_pch PROPERTIES CXX_COMPILER_LAUNCHER "")
file(WRITE ${PROJECT_BINARY_DIR}/CMakeFiles/orvane_pch.dir/cmake_pch.hxx.gch.sum
    "${precompiled} ${Qt6_VERSION} ${nlohmann_json_VERSION}")

function(orvane_use_qt target)
    target_link_libraries(${target} PUBLIC orvane_qt)
    target_precompile_headers(${target} REUSE_FROM orvane_pch)
    # Programs would otherwise get -fPIE, which the precompiled header was not built with.
    target_compile_options(${target} PRIVATE -fPIC)
endfunction()

# orvane_module(target URI folder...): the folders' sources as an object library whose QML_ELEMENT
# classes form the QML module URI. The rules are a library of their own, without Qt.
function(orvane_module target uri)
    orvane_sources(sources ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/match/rules/")
    add_library(${target} OBJECT ${sources})
    orvane_use_qt(${target})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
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
