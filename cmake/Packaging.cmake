# The documents installed beside the programs, and the Debian package of the whole
# installed tree (cpack -G DEB in the build directory).

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

set(CPACK_PACKAGE_NAME propflow-setup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Property flow setup maintainers <propflow-setup@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Property flow setup: the dialog's host program and the propflow command line")
set(CPACK_PACKAGE_DESCRIPTION
    "Decides which properties of components, functions, nets and pins flow back from "
    "the board editor: propflow-host opens the Property Flow Setup dialog, propflow "
    "keeps the same table from scripts.")
# The tree is self-contained and relocatable (every binary finds the others and the
# data relative to itself), so it goes to a directory of its own, where its private
# libraries cannot meet another package's of the same name.
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/propflow-setup)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The library dependencies come from the binaries themselves; the project's own
# libraries are found in the staged tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${PROPFLOW_STAGE_DIR}/lib ${PROPFLOW_STAGE_DIR}/${PROPFLOW_MODULE_SUBDIR})
# Fonts for the dialog on Qt's offscreen platform, which has no system to ask.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_GENERATOR DEB)
include(CPack)
