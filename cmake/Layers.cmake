# One static library per module of src/, linked in the order of the layers,
# so that a call the include check forbids fails the link as well.
#
# The modules, their layers and the hand-overs between subsystems are read
# from the tables of scripts/check-layers.sh: the include check and the link
# follow one table. A module links the modules of every lower layer, and a
# subsystem also the subsystems it has a hand-over to. Every .cpp file of a
# module's folder (sub-folders too) is picked up, new ones included; a module
# without sources yet is an interface library, so its dependants still link.
#
# Two libraries stand beside the layer table: the platform's files (what the
# data layer stands on: tables, fields and files, no screens), so that a
# program of the data layer links no SDL; and the SDL backend (src/platform/sdl/),
# the one library besides the picture decoder that sees SDL.

file(READ ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh tarno_layer_script)
# A new edge or module in the tables reconfigures the build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh)

string(REGEX MATCH "declare -A layer=\\(([^)]*)\\)" tarno_unused "${tarno_layer_script}")
string(REGEX MATCHALL "\\[[a-z_/]+\\]=[0-9]+" tarno_layer_entries "${CMAKE_MATCH_1}")
set(TARNO_MODULES "")
foreach(entry ${tarno_layer_entries})
  string(REGEX REPLACE "^\\[([a-z_/]+)\\]=([0-9]+)$" "\\1" module "${entry}")
  string(REGEX REPLACE "^\\[([a-z_/]+)\\]=([0-9]+)$" "\\2" level "${entry}")
  list(APPEND TARNO_MODULES ${module})
  set(tarno_level_${module} ${level})
endforeach()
if(NOT TARNO_MODULES)
  message(FATAL_ERROR "cmake/Layers.cmake: no layer table found in scripts/check-layers.sh")
endif()

string(REGEX MATCH "edges='([^']*)'" tarno_unused "${tarno_layer_script}")
string(REGEX REPLACE "#[^\n]*" "" tarno_edge_text "${CMAKE_MATCH_1}")
string(REPLACE "\n" ";" tarno_edge_lines "${tarno_edge_text}")
foreach(edge_line ${tarno_edge_lines})
  string(STRIP "${edge_line}" edge_line)
  if(edge_line MATCHES "^([a-z_/]+)[ \t]+([a-z_/]+)$")
    list(APPEND tarno_edges_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()

# The library of a module: tarno_ and its folder, "/" as "_".
function(tarno_library_of module out)
  string(REPLACE "/" "_" name "tarno_${module}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The sources of each module: the module of src/A/B/c.cpp is A; the SDL backend and the platform's files
# (the file channel and its saves, with the shared folder's code below them in platform/folder/: the
# folder held and locked, journals and their recovery) have libraries of their own.
file(GLOB_RECURSE tarno_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM tarno_sources ${PROJECT_SOURCE_DIR}/src/app/tarno.cpp)
set(tarno_platform_files_names platform/files.cpp platform/file_saves.cpp platform/program_names.cpp)
foreach(source ${tarno_sources})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${source})
  if(rel MATCHES "^platform/sdl/")
    list(APPEND tarno_platform_sdl_sources ${source})
  elseif(rel IN_LIST tarno_platform_files_names OR rel MATCHES "^platform/folder/")
    list(APPEND tarno_platform_files_sources ${source})
  elseif(rel MATCHES "^([^/]+)/")
    set(module ${CMAKE_MATCH_1})
    if(NOT DEFINED tarno_level_${module})
      message(FATAL_ERROR "src/${module}/ is in no layer: add it to the table in scripts/check-layers.sh")
    endif()
    list(APPEND tarno_sources_${module} ${source})
  else()
    message(FATAL_ERROR "src/${rel} lies in no module folder")
  endif()
endforeach()

# A library of the sources given, or an interface library when there are none yet.
function(tarno_add_module_library name)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
  endif()
endfunction()

foreach(module ${TARNO_MODULES})
  tarno_library_of(${module} name)
  tarno_add_module_library(${name} ${tarno_sources_${module}})
endforeach()
add_library(tarno_platform_files STATIC ${tarno_platform_files_sources})
add_library(tarno_platform_sdl STATIC ${tarno_platform_sdl_sources})

target_include_directories(tarno_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tarno_platform_files PUBLIC tarno_core)

# A library of the sources, or of its links alone while there are none.
function(tarno_link name)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# Each module links the modules of every lower layer (a subsystem also the
# subsystems it hands over to); the data layer stands on the platform's files.
foreach(module ${TARNO_MODULES})
  tarno_library_of(${module} name)
  set(deps "")
  if(module STREQUAL "data")
    set(deps tarno_core tarno_platform_files)
  else()
    foreach(other ${TARNO_MODULES})
      if("${tarno_level_${other}}" LESS "${tarno_level_${module}}")
        tarno_library_of(${other} other_name)
        list(APPEND deps ${other_name})
      endif()
    endforeach()
    foreach(other ${tarno_edges_${module}})
      tarno_library_of(${other} other_name)
      list(APPEND deps ${other_name})
    endforeach()
  endif()
  if(module STREQUAL "platform")
    list(APPEND deps tarno_platform_files)
  endif()
  if(deps)
    tarno_link(${name} ${deps})
  endif()
endforeach()

target_compile_definitions(tarno_platform PUBLIC
  TARNO_FONT_FILE="${TARNO_FONT_FILE}"
  TARNO_SOUNDFONT_FILE="${TARNO_SOUNDFONT_FILE}")
target_include_directories(tarno_platform PRIVATE /usr/include/stb)
# The picture decoder reads BMP files through SDL's decoder.
target_link_libraries(tarno_platform PRIVATE PkgConfig::SDL2)
target_link_libraries(tarno_platform_sdl PUBLIC tarno_platform PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_MIXER)
