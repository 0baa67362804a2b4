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
    # Its menu entry names it by its full path: /usr/games is not on every session's PATH.
    set(entry ${root}/usr/share/applications/io.github.tessimo.Tessimo.desktop)
    file(READ ${entry} text)
    string(REPLACE "Exec=tessimo\n" "Exec=/usr/games/tessimo\n" text "${text}")   # Exec and TryExec
    file(WRITE ${entry} "${text}")
    message(STATUS "Debian layout: the game in /usr/games")
  endif()
endforeach()
