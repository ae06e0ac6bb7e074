# Installing like a Linux desktop program: the two programs in bin, the link library in a
# private library folder that the programs find through their run path, and the program's files
# (editions, languages, help, key layouts) under share/tf10cf, where the programs look when
# nothing lies beside them. cmake --install build --prefix /usr, or the Debian package:
# cmake --build build --target package.
include(GNUInstallDirs)
set(TF10_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/tf10cf)
set(TF10_SHAREDIR ${CMAKE_INSTALL_DATADIR}/tf10cf)
set(TF10_BUILT_FILES ${CMAKE_BINARY_DIR}/bin)
set(TF10_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

# The programs load libkabix.so with a bare dlopen, which searches the caller's run path.
set_target_properties(TF10Cf tf10ctl PROPERTIES
                      INSTALL_RPATH "$ORIGIN/../${TF10_PRIVATE_LIBDIR}")
install(TARGETS TF10Cf tf10ctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kabix LIBRARY DESTINATION ${TF10_PRIVATE_LIBDIR})

# The files the build puts beside the program: the default edition, languages, the help with
# the pictures taken at build time, and the key layouts drawn at build time.
install(FILES ${TF10_BUILT_FILES}/Res_Pb.rcc DESTINATION ${TF10_SHAREDIR})
install(DIRECTORY ${TF10_BUILT_FILES}/lang ${TF10_BUILT_FILES}/Help ${TF10_BUILT_FILES}/Map
        DESTINATION ${TF10_SHAREDIR})
# Every edition both as folder (the command-line tool reads strings.txt and the shared table in
# common/) and as resource file (--edition share/tf10cf/editions/NAME/Res_Pb.rcc).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/editions/ DESTINATION ${TF10_SHAREDIR}/editions
        PATTERN tools EXCLUDE PATTERN README.md EXCLUDE)
foreach(edition_target IN LISTS TF10_EDITION_TARGETS)
    string(REPLACE "tf10_edition_" "" edition ${edition_target})
    install(FILES ${TF10_EDITIONS_DIR}/${edition}/Res_Pb.rcc
            DESTINATION ${TF10_SHAREDIR}/editions/${edition})
endforeach()

# Menu entry, icon, metadata and the document type, so that a file manager opens documents with
# the program.
set(TF10_APP_ID org.tf10cf.TF10Cf)
install(FILES ${TF10_PACKAGING}/${TF10_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TF10_PACKAGING}/${TF10_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TF10_PACKAGING}/tf10cf-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tf10cf.xml)
install(FILES ${TF10_PACKAGING}/${TF10_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the bash completion are made from the programs' --help texts, so that they
# cannot drift from them.
set(TF10_MAN_DIR ${CMAKE_BINARY_DIR}/man)
add_custom_command(OUTPUT ${TF10_MAN_DIR}/tf10ctl.1
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:tf10ctl> -DNAME=tf10ctl
            "-DSUMMARY=command-line tool of the TF10 Configurator" -DWITH_COMMANDS=ON
            -DOUT=${TF10_MAN_DIR}/tf10ctl.1 -P ${TF10_PACKAGING}/MakeManPage.cmake
    DEPENDS tf10ctl ${TF10_PACKAGING}/MakeManPage.cmake VERBATIM)
add_custom_command(OUTPUT ${TF10_MAN_DIR}/TF10Cf.1
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:TF10Cf> -DNAME=TF10Cf
            "-DSUMMARY=configurator for TF10-family ISDN system telephones"
            -DOUT=${TF10_MAN_DIR}/TF10Cf.1 -P ${TF10_PACKAGING}/MakeManPage.cmake
    DEPENDS TF10Cf ${TF10_PACKAGING}/MakeManPage.cmake VERBATIM)
add_custom_command(OUTPUT ${TF10_MAN_DIR}/tf10ctl.bash
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:tf10ctl> -DOUT=${TF10_MAN_DIR}/tf10ctl.bash
            -P ${TF10_PACKAGING}/MakeCompletion.cmake
    DEPENDS tf10ctl ${TF10_PACKAGING}/MakeCompletion.cmake VERBATIM)
add_custom_target(tf10_manuals ALL DEPENDS ${TF10_MAN_DIR}/tf10ctl.1 ${TF10_MAN_DIR}/TF10Cf.1
                  ${TF10_MAN_DIR}/tf10ctl.bash)
install(FILES ${TF10_MAN_DIR}/tf10ctl.1 ${TF10_MAN_DIR}/TF10Cf.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TF10_MAN_DIR}/tf10ctl.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tf10ctl)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tf10cf)
set(CPACK_PACKAGE_VENDOR "TF10 Configurator developers")
set(CPACK_PACKAGE_CONTACT "TF10 Configurator developers <tf10cf@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configurator for TF10-family ISDN system telephones")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6, libqt6printsupport6, libqt6gui6, libqt6core6, fonts-dejavu-core")
# Qt's own dialogs (print, print preview) speak German only with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_THREADS 0)
include(CPack)
