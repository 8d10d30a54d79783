# tavo_layer(<target> <folder> [PREFIX <include prefix>] [USES <targets>...] [HIDES <targets>...])
#
# A static library of every source under <folder>, whose headers are included as "<prefix>/Name.h".
# They are reached through a link that only the layer's users have on their include path, so an
# include that points the wrong way fails the build. USES is passed on to those users; HIDES is not.
function(tavo_layer target folder)
    cmake_parse_arguments(arg "" "PREFIX" "USES;HIDES" ${ARGN})
    if(NOT arg_PREFIX)
        set(arg_PREFIX ${folder})
    endif()
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)

    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(link ${root}/${arg_PREFIX})
    cmake_path(GET link PARENT_PATH link_folder)
    file(MAKE_DIRECTORY ${link_folder})
    file(CREATE_LINK ${folder} ${link} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()
