# How folders become targets.

# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(ovn_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# ovn_library(<name> [USES <target>...] [EXCEPT <file>...])
#
# Makes the static library ovn_<name> of all sources in and below the current folder. Headers are
# included by their path below src/.
function(ovn_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;EXCEPT")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources ${ARG_EXCEPT} "")
    add_library(ovn_${name} STATIC ${sources})
    target_include_directories(ovn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(ovn_${name} PUBLIC ${ARG_USES})
    set_property(GLOBAL APPEND PROPERTY OVN_LIBRARIES ovn_${name})
endfunction()

# Links `target` against every library made by ovn_library.
function(ovn_link_everything target)
    get_property(libraries GLOBAL PROPERTY OVN_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${libraries})
endfunction()
