# The Debian package: `cpack -G DEB` in the build folder.

set(GERADEN_MAINTAINER "geraden-aufgaben maintainers <maintainers@geraden-aufgaben.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME geraden-aufgaben)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${GERADEN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "practice exercises on identical lines in space (German)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GERADEN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line of the package description is the summary above; dpkg
# wants every further line indented by one space, which CPack adds.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"geraden-aufgaben is a console program for students and teachers of
analytic geometry. It writes exercises about two straight lines in space,
each in parametric form, whose solution is that the lines are identical.
It finds every such exercise whose twelve shown numbers are whole,
nonzero, pairwise different and inside a range the user may change, and
shows each one with its solution. The program speaks German.")

include(CPack)
