# Install rules and the Debian package. Everything goes below the install prefix, so that
# `cmake --install build --prefix DIR` works for any DIR; the program itself needs nothing
# from these folders at run time.
include(GNUInstallDirs)

set(ZR_INSTALL_EXAMPLESDIR ${CMAKE_INSTALL_DATADIR}/zreport/examples)

install(TARGETS zreport RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The templates with their logo and the script of their demo database (not the database).
file(GLOB example_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.ini
     ${PROJECT_SOURCE_DIR}/examples/*.bmp ${PROJECT_SOURCE_DIR}/examples/*.sql)
install(FILES ${example_files} DESTINATION ${ZR_INSTALL_EXAMPLESDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/templates.md ${PROJECT_SOURCE_DIR}/docs/batch.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The pictures the page links to, beside it as in the source tree.
file(GLOB doc_images CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/images/*.png)
install(FILES ${doc_images} DESTINATION ${CMAKE_INSTALL_DOCDIR}/images)

# The manual page names the folders it is installed with, so it is filled in at install time,
# when the prefix is known (`--prefix`, or /usr in the package).
set(ZR_MANUAL_PAGE ${PROJECT_BINARY_DIR}/install/zreport.1)
install(CODE "
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(ZR_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
  set(ZR_EXAMPLESDIR \"${ZR_INSTALL_EXAMPLESDIR}\")
  cmake_path(ABSOLUTE_PATH ZR_DOCDIR BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
  cmake_path(ABSOLUTE_PATH ZR_EXAMPLESDIR BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/docs/zreport.1\" \"${ZR_MANUAL_PAGE}\" @ONLY)
")
install(FILES ${ZR_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Menu entry, icon and shell completion, where a Linux desktop looks for them.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zreport.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zreport.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zreport.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME zreport)

# Debian package: `cpack -G DEB` in the build folder (tools/package does it).
set(CPACK_PACKAGE_NAME zreport)
set(CPACK_PACKAGE_VENDOR zreport)
set(CPACK_PACKAGE_CONTACT "zreport developers <zreport@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print database reports described by templates")
set(CPACK_PACKAGE_DESCRIPTION
    "zreport runs the SQL queries of an INI-style report template against SQLite,
PostgreSQL or an ODBC source, lays the records out page by page with groups and
totals, and previews, prints or exports the pages as PDF, PNG, SVG or JSON.
It has a main window and a command line.")
set(CPACK_STRIP_FILES ON)
# Installs with DESTDIR, so that the install prefix the manual page names is /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them (Qt's own translations among them).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, libcups2, fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-odbc, tdsodbc, cups")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "sqlite3, bash-completion")
include(CPack)
