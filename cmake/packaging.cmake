# What `cmake --install` puts in place, a manifest that `uninstall` reads,
# and the packages CPack makes: a Debian package on Linux, a .zip on
# Windows. Both hold the web page too, where it has been built
# (GERADEN_WEB_PAGE). What only the Debian package needs (its changelog,
# lintian overrides, menu entries and icon) is the component `deb`, which a
# plain install leaves out.

set(GERADEN_WEB_PAGE ${PROJECT_SOURCE_DIR}/build-web/geraden-aufgaben.html
    CACHE FILEPATH "The web page to install beside the program, if built")

# A copy of `source` at `target` with CR LF line ends and a byte order
# mark, so that every Windows editor shows its umlauts as UTF-8.
function(write_for_windows source target)
  file(READ ${source} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 bom)
  file(WRITE ${target} "${bom}${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

if(WIN32)
  # The .zip holds the program and two texts, side by side.
  write_for_windows(${PROJECT_SOURCE_DIR}/packaging/LIESMICH.txt
                  ${PROJECT_BINARY_DIR}/LIESMICH.txt)
  write_for_windows(${PROJECT_SOURCE_DIR}/LICENSE
                  ${PROJECT_BINARY_DIR}/LICENSE.txt)
  install(TARGETS geraden-aufgaben geraden-blatt RUNTIME DESTINATION .)
  install(FILES ${PROJECT_BINARY_DIR}/LIESMICH.txt
                ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
  install(FILES ${GERADEN_WEB_PAGE} DESTINATION . OPTIONAL)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME geraden-aufgaben)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME geraden-aufgaben-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

include(GNUInstallDirs)

# The Debian copyright file in its machine-readable form, its licence text
# taken from LICENSE: every paragraph after the copyright line, indented by
# one space, with " ." for an empty line.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
list(SUBLIST license_lines 3 -1 license_lines)
set(license_text "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    string(APPEND license_text " .\n")
  else()
    string(APPEND license_text " ${line}\n")
  endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: geraden-aufgaben

Files: *
Copyright: 2026 the geraden-aufgaben authors
License: Expat
${license_text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE)

# The changelog goes out compressed, as Debian wants it; -n keeps the name
# and time out, so the same sources give the same bytes.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  VERBATIM)
# geraden-blatt's manual page names no place of the install, so it is
# compressed once, when built.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/geraden-blatt.1.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/man/geraden-blatt.1 > geraden-blatt.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/man/geraden-blatt.1
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  VERBATIM)
add_custom_target(compressed_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz
                  ${PROJECT_BINARY_DIR}/geraden-blatt.1.gz)

install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/prefix_key.cmake\")")

# The directories that this install creates, the prefix and its missing
# parents among them, noted before anything is put in place, so that
# uninstall can take them away again.
set(install_dirs ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_DOCDIR} ${CMAKE_INSTALL_DATADIR}/geraden-aufgaben)
install(CODE "set(geraden_install_dirs \"${install_dirs}\")")
install(CODE [[
  set(geraden_created_dirs "")
  geraden_prefix_key("${CMAKE_INSTALL_PREFIX}" top)
  foreach(dir IN LISTS geraden_install_dirs)
    set(path "${top}/${dir}")
    while(NOT EXISTS "${path}" AND NOT path STREQUAL "/")
      list(APPEND geraden_created_dirs "${path}")
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES geraden_created_dirs)
  # Below its parent, so a directory goes before the one that holds it.
  list(SORT geraden_created_dirs ORDER DESCENDING)
]])

install(TARGETS geraden-aufgaben geraden-blatt
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compiler's version notes serve no one who runs the programs.
foreach(program geraden-aufgaben geraden-blatt)
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
    COMMAND_ERROR_IS_FATAL ANY)")
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/geraden-blatt.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The manual page names the licence and the web page where this install
# puts them, so it is written, and compressed, as it is installed: its
# source names the places of the Debian package.
install(CODE "set(geraden_manual \"${PROJECT_SOURCE_DIR}/man/geraden-aufgaben.1\")
  set(geraden_scratch \"${PROJECT_BINARY_DIR}/manual\")
  set(geraden_mandir \"${CMAKE_INSTALL_MANDIR}\")
  set(geraden_docdir \"${CMAKE_INSTALL_DOCDIR}\")
  set(geraden_pagedir \"${CMAKE_INSTALL_DATADIR}/geraden-aufgaben\")")
install(CODE [[
  file(READ "${geraden_manual}" page)
  geraden_prefix_key("${CMAKE_INSTALL_PREFIX}" prefix)
  foreach(pair "share/doc/geraden-aufgaben:${geraden_docdir}"
               "share/geraden-aufgaben:${geraden_pagedir}")
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 packaged)
    list(GET pair 1 here)
    cmake_path(APPEND prefix "${here}" OUTPUT_VARIABLE here)
    string(REPLACE "/usr/${packaged}/" "${here}/" page "${page}")
  endforeach()
  # A folder of its own for each install, as two may run at once.
  string(RANDOM LENGTH 16 tag)
  set(scratch "${geraden_scratch}/${tag}")
  file(WRITE "${scratch}/geraden-aufgaben.1" "${page}")
  execute_process(COMMAND gzip -9n geraden-aufgaben.1
    WORKING_DIRECTORY "${scratch}" COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${geraden_mandir}/man1"
    TYPE FILE FILES "${scratch}/geraden-aufgaben.1.gz")
  file(REMOVE_RECURSE "${scratch}")
]])
install(FILES ${PROJECT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The web page where it has been built; without it, not even its folder.
install(CODE "if(EXISTS \"${GERADEN_WEB_PAGE}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/geraden-aufgaben\"
      TYPE FILE FILES \"${GERADEN_WEB_PAGE}\")
  endif()")

# Only in the Debian package: its changelog, the lintian overrides, and
# the entries of a desktop's menu with their icon: one for the program in
# a terminal, and one that opens the web page, where there is one, in the
# default browser.
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME geraden-aufgaben
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES packaging/geraden-aufgaben.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES packaging/geraden-aufgaben.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT deb EXCLUDE_FROM_ALL)
install(CODE "if(EXISTS \"${GERADEN_WEB_PAGE}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
      TYPE FILE FILES \"${PROJECT_SOURCE_DIR}/packaging/geraden-aufgaben-arbeitsblatt.desktop\")
  endif()"
  COMPONENT deb EXCLUDE_FROM_ALL)

# The manifest of this install: every file and every directory it created,
# kept in the build folder, one per prefix, so that an install elsewhere
# (a test's, say) does not replace it. A staged install (DESTDIR, as CPack
# makes one) puts nothing in place on this machine and records nothing.
set(manifest_dir ${PROJECT_BINARY_DIR}/install-manifests)
install(CODE "set(geraden_manifest_dir \"${manifest_dir}\")")
# An install into a prefix that an earlier one filled creates no directory
# and may leave out a file the earlier one put there, so the manifest keeps
# every path of the earlier manifest that is still there.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    geraden_prefix_key("${CMAKE_INSTALL_PREFIX}" key)
    string(MAKE_C_IDENTIFIER "${key}" name)
    set(manifest "${geraden_manifest_dir}/${name}.txt")
    set(files ${CMAKE_INSTALL_MANIFEST_FILES})
    set(dirs ${geraden_created_dirs})
    if(EXISTS "${manifest}")
      file(STRINGS "${manifest}" earlier)
      foreach(path IN LISTS earlier)
        if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
          list(APPEND dirs "${path}")
        elseif(EXISTS "${path}" OR IS_SYMLINK "${path}")
          list(APPEND files "${path}")
        endif()
      endforeach()
    endif()
    list(REMOVE_DUPLICATES files)
    list(REMOVE_DUPLICATES dirs)
    # Below its parent, so a directory goes before the one that holds it.
    list(SORT dirs ORDER DESCENDING)
    string(REPLACE ";" "\n" files "${files}")
    string(REPLACE ";" "\n" dirs "${dirs}")
    file(WRITE "${manifest}" "${files}\n${dirs}\n")
  endif()
]])
configure_file(cmake/uninstall.cmake.in ${PROJECT_BINARY_DIR}/uninstall.cmake
               @ONLY)
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/uninstall.cmake
  COMMENT "Removing what the last install put in place"
  VERBATIM)

set(GERADEN_MAINTAINER "geraden-aufgaben maintainers <maintainers@geraden-aufgaben.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
# One package from both components: what every install puts in place, and
# what only the package holds.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};deb;/")
set(CPACK_PACKAGE_NAME geraden-aufgaben)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${GERADEN_MAINTAINER}")
# The summary says what the package is for, to whoever installs it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "German maths exercises for school: identical lines in space")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GERADEN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The web page's menu entry opens it with xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS xdg-utils)
# The first line of the package description is the summary above; dpkg
# wants every further line indented by one space, which CPack adds.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"geraden-aufgaben is a console program for students and teachers of
analytic geometry. It writes exercises about two straight lines in space,
each in parametric form, whose solution is that the lines are identical.
It finds every such exercise whose twelve shown numbers are whole,
nonzero, pairwise different and inside a range the user may change, and
shows each one with its solution. The program speaks German. A menu
entry starts it in a terminal.
.
The package also holds the same program as a web page that works
offline in any current browser,
/usr/share/geraden-aufgaben/geraden-aufgaben.html, which also makes
printable worksheets: numbered exercises for one or two groups, drawn by
a sheet number that brings the same sheet back, with worked solutions on
pages of their own. A second menu entry opens it in the default browser.
.
geraden-blatt writes the same worksheets from the command line, for a
sheet's link or the same settings as options: as plain text, as a LaTeX
document that pdflatex compiles, or as a Moodle XML question bank with
one cloze question per exercise.")

include(CPack)
