# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

# quenlo_path_without(FOLDER REGEX): fills FOLDER with links to every program
# of the caller's PATH whose name does not match REGEX, the first of each
# name, so that PATH=FOLDER is the caller's PATH less those programs. "[",
# the test command, is left out too: CMake's lists cannot hold its name.
function(quenlo_path_without folder regex)
  file(MAKE_DIRECTORY "${folder}")
  string(REPLACE ":" ";" path_folders "$ENV{PATH}")
  foreach(path_folder IN LISTS path_folders)
    file(GLOB programs LIST_DIRECTORIES false "${path_folder}/[A-Za-z0-9_]*")
    foreach(program IN LISTS programs)
      get_filename_component(name "${program}" NAME)
      if(NOT name MATCHES "${regex}" AND NOT EXISTS "${folder}/${name}")
        file(CREATE_LINK "${program}" "${folder}/${name}" SYMBOLIC)
      endif()
    endforeach()
  endforeach()
endfunction()
