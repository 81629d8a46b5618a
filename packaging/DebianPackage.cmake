# The Debian package that `cpack -G DEB` makes from what `cmake --install`
# installs. Its version is the project's; its dependencies are read off the
# executable by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME tallywick)
set(CPACK_PACKAGE_VENDOR "The Tallywick developers")
set(CPACK_PACKAGE_CONTACT "The Tallywick developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "count how often each letter occurs in a text")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallywick tells how often each letter A-Z occurs in a text. Type, paste or
import a text, press Analyse, and get the count of every letter and its share
of all letters in a result window and as a tab-separated report on the
clipboard. From a terminal, tallywick --report counts files without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so no library dependency names
# them; without one the window cannot open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

include(CPack)
