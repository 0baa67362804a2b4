# Run by CPack on the staged installation before it becomes the Debian package: Debian keeps
# games in /usr/games. The programs find their files by relative paths that stay the same.
file(GLOB staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(root ${staged})
  if(EXISTS ${root}/usr/bin/tessimo)
    file(MAKE_DIRECTORY ${root}/usr/games)
    file(RENAME ${root}/usr/bin/tessimo ${root}/usr/games/tessimo)
    file(GLOB left ${root}/usr/bin/*)
    if(NOT left)
      file(REMOVE_RECURSE ${root}/usr/bin)
    endif()
    message(STATUS "Debian layout: the game in /usr/games")
  endif()
endforeach()
