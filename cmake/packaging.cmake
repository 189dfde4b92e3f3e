# A Debian package of what `cmake --install` puts in place: `cpack -G DEB` in a build tree
# (scripts/package.sh does it in the Release tree).
set(CPACK_PACKAGE_NAME veldamor)
set(CPACK_PACKAGE_VENDOR "the VELDAMOR developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pixel editor for the reel symbols of a slot-machine simulator")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A full-screen, mouse-driven pixel editor (vldedit) for the ten 64 x 64 icons\n"
       "of a reel, drawn in a 256-colour palette and saved together as a reel data\n"
       "file, with a picture scroller (scroller) and a command-line tool for reel\n"
       "sets (vldreel).")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(VELDAMOR_MAINTAINER "the VELDAMOR developers <veldamor@example.org>"
    CACHE STRING "Name and address in the Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${VELDAMOR_MAINTAINER}")
# The change log's date, as Debian writes it.
execute_process(COMMAND date -u -R -d "${VELDAMOR_RELEASE_DATE}" OUTPUT_VARIABLE VELDAMOR_RELEASE_DATE_RFC
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Staged with DESTDIR, so the install-time steps write the man pages for /usr and leave the
# desktop's caches to the target system's triggers.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
