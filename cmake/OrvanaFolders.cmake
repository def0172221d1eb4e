# Folders of src/ and tests/, the libraries made of them, and the check that none is left out.
#
# Every folder under src/ and tests/ that holds a file must be claimed by a CMake file: a folder that no
# CMake file names would otherwise be silently left out of the build and of the test run.

# Claims `dir` (absolute, or relative to the current source folder) as built by the current CMake file.
function(orvana_register_folder dir)
  get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY ORVANA_REGISTERED_FOLDERS "${dir}")
endfunction()

# Fails the configure when a folder below the given roots (relative to the top) holds files but is claimed
# by no CMake file. The file lists are watched, so a file added to a new folder makes the next build
# configure again.
function(orvana_check_folders)
  get_property(registered GLOBAL PROPERTY ORVANA_REGISTERED_FOLDERS)
  set(unregistered "")
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${PROJECT_SOURCE_DIR}/${root}/*")
    foreach(file IN LISTS files)
      get_filename_component(dir "${file}" DIRECTORY)
      if(NOT dir IN_LIST registered AND NOT dir IN_LIST unregistered)
        list(APPEND unregistered "${dir}")
      endif()
    endforeach()
  endforeach()
  if(unregistered)
    list(TRANSFORM unregistered REPLACE "^${PROJECT_SOURCE_DIR}/" "")
    list(JOIN unregistered "\n  " names)
    message(FATAL_ERROR "No CMake file builds these folders, so they would be left out of the build and the "
                        "tests:\n  ${names}\nAdd each to the CMakeLists.txt of its parent folder.")
  endif()
endfunction()

# The static library orvana_<name> of the current folder's sources. Those that link it reach its headers
# as "<name>/X.h", and only they: a header of a folder the library does not link is not found, so an
# include against the one-way order of the folders fails to compile.
function(orvana_library name)
  file(GLOB sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
  add_library(orvana_${name} STATIC ${sources})
  set(include_root "${CMAKE_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${include_root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${include_root}/${name}" SYMBOLIC RESULT linked)
  if(linked STREQUAL "0")
    target_include_directories(orvana_${name} PUBLIC "${include_root}")
  else()
    # Windows without the right to make symbolic links: the headers are reached from the parent folder,
    # which builds the same but no longer stops a wrong include (a build on Linux still does).
    target_include_directories(orvana_${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/..")
  endif()
  orvana_register_folder("${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# Fails the configure when `target` reaches QtWidgets through its links: the logic below ui stays
# widget-free so that it is tested with Qt Core alone.
function(orvana_require_no_widgets target)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      if(link STREQUAL "Qt6::Widgets")
        message(FATAL_ERROR "${target} reaches QtWidgets through ${current}; only ui and above may link it.")
      endif()
      if(link MATCHES "^orvana_")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
endfunction()
