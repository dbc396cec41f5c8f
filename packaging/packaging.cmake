# What a Linux desktop expects of an installed program, beside the programs themselves: manual
# pages, a desktop entry with its icon, AppStream metadata, bash completion and the licence
# texts; and the Debian package of it all (`cpack -G DEB` in the build folder, or the target
# `package`), named twl_VERSION_ARCH.deb.
include(GNUInstallDirs)

set(twl_packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(twl_packaging_out ${PROJECT_BINARY_DIR}/packaging)
# The name software centres and icon themes know TWL by.
set(TWL_APP_ID org.threadwhirl.twl)

# Manual pages carry the version and are installed compressed, as Debian has them.
# twl-export's list of options and its bash completion are made from its option table by
# twl_export_docs (src/export/option_docs.*), filling templates.
set(twl_manual_pages)
set(twl_pages twl doclst)
configure_file(${twl_packaging_dir}/twl.1 ${twl_packaging_out}/twl.1 @ONLY)
configure_file(${twl_packaging_dir}/doclst.1 ${twl_packaging_out}/doclst.1 @ONLY)
if(TARGET twl_export_docs)
  list(APPEND twl_pages twl-export)
  configure_file(${twl_packaging_dir}/twl-export.1.in ${twl_packaging_out}/twl-export.1.in @ONLY)
  add_custom_command(OUTPUT ${twl_packaging_out}/twl-export.1
    COMMAND twl_export_docs manual ${twl_packaging_out}/twl-export.1.in
            ${twl_packaging_out}/twl-export.1
    DEPENDS twl_export_docs ${twl_packaging_out}/twl-export.1.in
    COMMENT "Listing the options of twl-export in its manual page")
  add_custom_command(OUTPUT ${twl_packaging_out}/twl-export.bash
    COMMAND twl_export_docs completion ${twl_packaging_dir}/twl-export.bash.in
            ${twl_packaging_out}/twl-export.bash
    DEPENDS twl_export_docs ${twl_packaging_dir}/twl-export.bash.in
    COMMENT "Making the bash completion of twl-export")
  add_custom_target(twl_export_completion ALL DEPENDS ${twl_packaging_out}/twl-export.bash)
  install(FILES ${twl_packaging_out}/twl-export.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME twl-export)
endif()
foreach(page ${twl_pages})
  add_custom_command(OUTPUT ${twl_packaging_out}/${page}.1.gz
    COMMAND gzip -9 -n -f -k ${twl_packaging_out}/${page}.1
    DEPENDS ${twl_packaging_out}/${page}.1
    COMMENT "Compressing the manual page ${page}.1")
  list(APPEND twl_manual_pages ${twl_packaging_out}/${page}.1.gz)
endforeach()
add_custom_target(twl_manual_pages ALL DEPENDS ${twl_manual_pages})
install(FILES ${twl_manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The upper-case names have the pages of the lower-case ones.
foreach(page TWL DOCLST)
  string(TOLOWER ${page} lower)
  install(CODE "execute_process(COMMAND ${CMAKE_COMMAND} -E create_symlink ${lower}.1.gz \
\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1/${page}.1.gz)")
endforeach()

# The application menu: the desktop entry, the icon (scalable, and 48 x 48 for themes that
# want a bitmap: the SVG rendered with rsvg-convert -w 48 -h 48) and the AppStream metadata.
install(FILES ${twl_packaging_dir}/twl.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${twl_packaging_dir}/${TWL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${twl_packaging_dir}/${TWL_APP_ID}-48.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME ${TWL_APP_ID}.png)
configure_file(${twl_packaging_dir}/${TWL_APP_ID}.metainfo.xml
               ${twl_packaging_out}/${TWL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${twl_packaging_out}/${TWL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The maintainer named in the package and its changelog.
set(TWL_PACKAGE_CONTACT "TWL developers <maintainers@users.noreply.c-seed-fa6ffaa8.example>"
    CACHE STRING "The maintainer named in the Debian package")

# The README (which the programs' notice page points to) and both licence texts.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE twl_mit_licence)
file(READ ${PROJECT_SOURCE_DIR}/third_party/font/OFL.txt twl_font_licence)
configure_file(${twl_packaging_dir}/copyright.in ${twl_packaging_out}/copyright @ONLY)
install(FILES ${twl_packaging_out}/copyright ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/third_party/font/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME README.font.md)
# The pages the README leads to for the rest (its links are relative: docs/NAME.md beside it).
install(FILES ${PROJECT_SOURCE_DIR}/docs/files.md ${PROJECT_SOURCE_DIR}/docs/twl-export.md
              ${PROJECT_SOURCE_DIR}/docs/web-api.md ${PROJECT_SOURCE_DIR}/docs/performance.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
# The package's changelog, as Debian keeps one for every package.
string(TIMESTAMP twl_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${twl_packaging_dir}/changelog.in ${twl_packaging_out}/changelog @ONLY)
add_custom_command(OUTPUT ${twl_packaging_out}/changelog.gz
  COMMAND gzip -9 -n -f -k ${twl_packaging_out}/changelog
  DEPENDS ${twl_packaging_out}/changelog)
add_custom_target(twl_changelog ALL DEPENDS ${twl_packaging_out}/changelog.gz)
install(FILES ${twl_packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package. Its library dependencies are read from the programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twl)
set(CPACK_PACKAGE_VENDOR "The TWL developers")
set(CPACK_PACKAGE_CONTACT ${TWL_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designer of animated thread pictures")
set(CPACK_PACKAGE_DESCRIPTION
    "TWL (Threadwhirl) imitates winding coloured threads round 628 pins on a\n\
circle: triangles, chained single chords or chained pairs of chords, in up to\n\
16 colours used in turn. A finished design spins without being redrawn: its\n\
colours rotate through the palette of an emulated 640 x 350, 16-colour EGA\n\
screen.\n\
.\n\
The package holds the designer twl (TWL), its manual printer doclst (DOCLST)\n\
and twl-export, which makes pictures, animated spins, pin templates and\n\
winding lists of a design.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The manual printer pipes into lp when a print spooler is installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
set(CPACK_STRIP_FILES ON)
include(CPack)
