# kx_add_deliverable(<Name> EXPORT_HEADER <header...> SOURCES <src...> LINK <static libs...>)
#
# Makes the shared library lib<Name>.so in build/lib whose only visible
# symbols are the names of its export headers (a deliverable with many
# families, such as the add-in, may give one header per family). Every
# export of a header is
# an X-macro row: a line that starts with X...( followed by the name, e.g.
#     X2(KX_R134a_FE_HPT_)
# From those rows a linker version script is generated (all else local), and
# build/exports/<Name>.txt lists the names for the export test. Each
# deliverable carries its own copy of the static libraries it links, kept
# private by --exclude-libs and bound to itself by -Bsymbolic, so that many
# of our libraries can live in one process without their globals interposing.
set(KX_EXPORT_LIST_DIR ${CMAKE_BINARY_DIR}/exports)
set_property(GLOBAL PROPERTY KX_DELIVERABLES "")

function(kx_add_deliverable name)
  cmake_parse_arguments(ARG "" "" "EXPORT_HEADER;SOURCES;LINK" ${ARGN})
  if(NOT ARG_EXPORT_HEADER)
    message(FATAL_ERROR "kx_add_deliverable(${name}): EXPORT_HEADER is required")
  endif()
  set(names "")
  foreach(h IN LISTS ARG_EXPORT_HEADER)
    get_filename_component(header ${h} ABSOLUTE)
    # Read as one text: macro rows end in a backslash, which would escape the
    # list separator of file(STRINGS).
    file(READ ${header} text)
    string(REPLACE "\\" " " text "${text}")
    string(REPLACE ";" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    foreach(row IN LISTS lines)
      if(row MATCHES "^[ \t]*X[A-Za-z0-9_]*\\([ \t]*([A-Za-z_][A-Za-z0-9_]*)")
        list(APPEND names ${CMAKE_MATCH_1})
      endif()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  endforeach()
  list(LENGTH names count)
  if(count EQUAL 0)
    message(FATAL_ERROR "kx_add_deliverable(${name}): no X...(name) rows in ${ARG_EXPORT_HEADER}")
  endif()

  set(script "{\n  global:\n")
  foreach(n IN LISTS names)
    string(APPEND script "    ${n};\n")
  endforeach()
  string(APPEND script "  local: *;\n};\n")
  set(vs ${CMAKE_BINARY_DIR}/versionscripts/${name}.map)
  file(WRITE ${vs} "${script}")
  string(REPLACE ";" "\n" listing "${names}")
  file(WRITE ${KX_EXPORT_LIST_DIR}/${name}.txt "${listing}\n")

  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${vs} -Wl,--exclude-libs,ALL -Wl,-Bsymbolic -Wl,-z,defs)
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${vs})
  set_property(GLOBAL APPEND PROPERTY KX_DELIVERABLES ${name})
endfunction()

# Adds every direct subfolder of the current folder that has a
# CMakeLists.txt (library families, libraries, stand-ins, their tests).
function(kx_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(d IN LISTS entries)
    if(IS_DIRECTORY ${d} AND EXISTS ${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()
