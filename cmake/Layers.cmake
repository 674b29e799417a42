# add_layer(name [BASE dir] FOLDERS folder... [HEADERS file...] [USES layer...])
#
# A static library of every source under the folders. The project root is on no include path: each layer
# gets a folder of links to its own files only, so an include against the direction of USES does not compile.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "BASE" "FOLDERS;HEADERS;USES")
  cmake_path(APPEND PROJECT_SOURCE_DIR ${layer_BASE} OUTPUT_VARIABLE base)
  set(view ${CMAKE_BINARY_DIR}/include/${name})

  foreach(entry IN LISTS layer_FOLDERS layer_HEADERS)
    cmake_path(GET entry PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${base}/${entry} ${view}/${entry} SYMBOLIC)
  endforeach()

  list(TRANSFORM layer_FOLDERS REPLACE ".+" "${base}/\\0/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
