# A library shows the targets that link it only the headers of its own folder: links to them
# in a directory of its own in the build tree, which is all it adds to their include path.
# A folder that includes a header of a layer it does not link to then fails to compile,
# however the source tree is laid out.
#
#   sorven_public_headers(TARGET FOLDER [BASE DIR])
#
# FOLDER is the path the includes name ("view", "platform/qt"), below BASE (src/ unless given).
function(sorven_public_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "BASE" "")
  if(NOT arg_BASE)
    set(arg_BASE ${CMAKE_SOURCE_DIR}/src)
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(GLOB headers CONFIGURE_DEPENDS ${arg_BASE}/${folder}/*.h)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
