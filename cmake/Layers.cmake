# Each library puts only its own folder on the include path of what links
# it: its headers are included as "folder/name.h" through a directory of
# the build that holds a link to that folder alone. A target can thus
# include only the libraries it links, and no program another program's
# headers.
function(tq_library_includes target)
  set(folder_path "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARGC GREATER 1)
    set(folder_path "${ARGV1}")
  endif()
  get_filename_component(folder "${folder_path}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include/${folder}")
  if(NOT EXISTS "${root}/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${folder_path}" "${root}/${folder}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
