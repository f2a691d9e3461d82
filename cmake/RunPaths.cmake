# Run paths of the installed programs and libraries.
#
# The loader searches an object's DT_RUNPATH only after LD_LIBRARY_PATH, in which an
# empty entry means the current directory, and uses it for that object's own needs
# only. A DT_RPATH is searched before LD_LIBRARY_PATH and also serves the libraries
# loaded on the object's behalf. So every installed binary carries a DT_RPATH that
# names, as absolute or $ORIGIN entries only, every directory its libraries come
# from: the project's own libraries relative to the binary, then the directories of
# the C and C++ run-time libraries (and, for the host, Qt's). A library of a needed
# name planted in the current directory is then never reached.
#
# The binaries are linked with that run path in the build tree too: the build tree
# stages the installed layout, so the same $ORIGIN entries hold there, and CMake would
# otherwise pad a build run path with a trailing ":" (an empty entry, the current
# directory) to make room for rewriting it at install time.

# The directory of the run-time library `file` that the compiler links, resolved.
function(propflow_runtime_library_directory file result)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${file}
                  OUTPUT_VARIABLE location OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${location}")
    message(FATAL_ERROR "The compiler does not say where ${file} is.")
  endif()
  file(REAL_PATH "${location}" location)
  get_filename_component(directory "${location}" DIRECTORY)
  set(${result} "${directory}" PARENT_SCOPE)
endfunction()

set(PROPFLOW_RUNTIME_LIBRARY_DIRS)
foreach(library IN ITEMS libc.so.6 libstdc++.so.6 libgcc_s.so.1)
  propflow_runtime_library_directory(${library} directory)
  list(APPEND PROPFLOW_RUNTIME_LIBRARY_DIRS "${directory}")
endforeach()
list(REMOVE_DUPLICATES PROPFLOW_RUNTIME_LIBRARY_DIRS)

# propflow_set_run_path(<target> [RELATIVE <dir>...] [LIBRARIES_OF <imported target>...])
# RELATIVE: directories of the project's libraries, relative to the target's own ("."
# for the same one). LIBRARIES_OF: imported libraries whose directories are searched
# before the run-time libraries' ones.
function(propflow_set_run_path target)
  cmake_parse_arguments(ARG "" "" "RELATIVE;LIBRARIES_OF" ${ARGN})
  set(run_path)
  foreach(directory IN LISTS ARG_RELATIVE)
    if(directory STREQUAL ".")
      list(APPEND run_path "$ORIGIN")
    else()
      list(APPEND run_path "$ORIGIN/${directory}")
    endif()
  endforeach()
  foreach(library IN LISTS ARG_LIBRARIES_OF)
    get_target_property(location ${library} LOCATION)
    file(REAL_PATH "${location}" location)
    get_filename_component(directory "${location}" DIRECTORY)
    list(APPEND run_path "${directory}")
  endforeach()
  list(APPEND run_path ${PROPFLOW_RUNTIME_LIBRARY_DIRS})
  list(REMOVE_DUPLICATES run_path)
  set_target_properties(${target} PROPERTIES
      INSTALL_RPATH "${run_path}"
      BUILD_WITH_INSTALL_RPATH ON)
  target_link_options(${target} PRIVATE "LINKER:--disable-new-dtags")
endfunction()
