# The Debian packages: one per program, since the two share nothing. Build them from a
# tree configured with CMAKE_INSTALL_PREFIX=/usr (./project package does so).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kviron-vantrel)
set(CPACK_PACKAGE_VERSION ${RELEASE_VERSION})
set(CPACK_PACKAGE_CONTACT ${PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
# The desktop entry's working folder was written from the install prefix, so the package
# must install under the same one.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${PACKAGED_PROGRAMS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries come from dpkg-shlibdeps. Qt's platform plugin for X (libqxcb)
# and its ICO reader ship in libqt6gui6, which the libraries already bring in; what Qt
# loads besides them at run time is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_KVIRON_PACKAGE_NAME kviron)
# URW Bookman stands in for the questionnaire's font; Qt's own Russian texts (the
# message box's buttons) come from qtbase_ru.qm.
set(CPACK_DEBIAN_KVIRON_PACKAGE_DEPENDS "fonts-urw-base35, qt6-translations-l10n")
set(CPACK_COMPONENT_KVIRON_DESCRIPTION "sixteen-type personality questionnaire
Kviron (Квирон) is a short personality questionnaire with a Russian user
interface. It shows two statements at a time; after four choices it names
one of the sixteen types of kvironika and shows that type's description.")

set(CPACK_DEBIAN_VANTREL_PACKAGE_NAME vantrel)
set(CPACK_DEBIAN_VANTREL_PACKAGE_DEPENDS "qt6-translations-l10n")
# Nimbus Sans is the first choice for the test's dialog font; any sans serif with
# Cyrillic letters will do.
set(CPACK_DEBIAN_VANTREL_PACKAGE_RECOMMENDS "fonts-urw-base35")
set(CPACK_COMPONENT_VANTREL_DESCRIPTION "timed intelligence test of forty tasks
Vantrel is a timed intelligence test with a Russian user interface: number
and letter series, odd one out, missing words, anagrams and figure puzzles.
Forty tasks are to be answered in thirty minutes; then it shows the score.")

include(CPack)
