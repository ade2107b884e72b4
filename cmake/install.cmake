# SPDX-License-Identifier: GPL-3.0-or-later
# Installation, desktop integration and the Debian package.
#
# The program opens its message file "Wavelon.dat" in the folder it starts in,
# so the message file goes to a data folder and the desktop entry starts the
# program there. It looks for its help file beside itself under its own name
# with ".hlp", then in that data folder, found from its own folder; in German
# it looks for "wavelon_de.hlp" first.

include(GNUInstallDirs)

set(WAVELON_APP_ID org.wavelon.wavelon)
set(WAVELON_HOMEPAGE "" CACHE STRING
  "The project's home page, if it has one; the AppStream metadata then expects the screenshot at HOMEPAGE/screenshot.png")
set(WAVELON_PACKAGE_CONTACT "The Wavelon developers <maintainers@wavelon.example.org>" CACHE STRING
  "Maintainer named in the Debian package")
# Debug builds keep their symbols; every other build installs stripped
# programs ("cmake --install --strip" strips any build).
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(wavelon_strip_default OFF)
else()
  set(wavelon_strip_default ON)
endif()
option(WAVELON_INSTALL_STRIP "Strip the programs when installing" ${wavelon_strip_default})

set(wavelon_data_dir ${CMAKE_INSTALL_DATADIR}/wavelon)
set(wavelon_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/wavelon)
set(wavelon_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(wavelon_generated_dir ${CMAKE_BINARY_DIR}/packaging)

# Relative to the program's folder, so that a tree installed under another
# prefix than the configured one (cpack's /usr, "cmake --install --prefix")
# finds its guide.
file(RELATIVE_PATH wavelon_help_from_bindir ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/wavelon/wavelon.hlp)
target_compile_definitions(wavelon_platform PRIVATE
  WAVELON_HELP_FROM_BINDIR="${wavelon_help_from_bindir}")
# The command line finds the installed message file the same way.
file(RELATIVE_PATH wavelon_messages_from_bindir ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/wavelon/Wavelon.dat)
target_compile_definitions(wavelon_interp PRIVATE
  WAVELON_MESSAGES_FROM_BINDIR="${wavelon_messages_from_bindir}")

# The programs, the message file and the user guide.
if(WAVELON_INSTALL_STRIP)
  install(CODE "if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)\n  set(CMAKE_INSTALL_DO_STRIP 1)\nendif()")
endif()
install(TARGETS wavelon wavelon-dat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program's window and pictures, private libraries it loads from its own
# folder; libraries, so not executable.
install(TARGETS wavelon_gui wavelon_pictures LIBRARY DESTINATION ${WAVELON_GUI_LIBRARY_DIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# Stripped as Debian strips them: the compiler's .comment goes as well.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(binary ${CMAKE_INSTALL_BINDIR}/wavelon ${CMAKE_INSTALL_BINDIR}/wavelon-dat
                   ${WAVELON_GUI_LIBRARY_DIR}/wavelon-gui.so
                   ${WAVELON_GUI_LIBRARY_DIR}/wavelon-pictures.so)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
")
# They link only to system libraries, so the installed copies need no search path.
set_target_properties(wavelon wavelon-dat wavelon_gui wavelon_pictures PROPERTIES INSTALL_RPATH "")
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/wavelon.hlp ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/wavelon_de.hlp
  DESTINATION ${wavelon_data_dir})
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Wavelon.dat DESTINATION ${wavelon_data_dir})

# Manual pages and the changelog, compressed as Debian wants them: the highest
# compression, no name or time stamp inside. The package is built from these
# sources alone, a native package in Debian's terms, whose changelog is
# changelog.gz.
find_program(WAVELON_GZIP gzip REQUIRED)
set(wavelon_compressed)
foreach(source man/wavelon.1 man/wavelon-dat.1 changelog)
  get_filename_component(name ${source} NAME)
  set(copy ${wavelon_generated_dir}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${wavelon_packaging_dir}/${source} ${copy}
    COMMAND ${WAVELON_GZIP} -9nf ${copy}
    DEPENDS ${wavelon_packaging_dir}/${source}
    VERBATIM)
  list(APPEND wavelon_compressed ${copy}.gz)
endforeach()
add_custom_target(wavelon_compressed_docs ALL DEPENDS ${wavelon_compressed})
install(FILES ${wavelon_generated_dir}/wavelon.1.gz ${wavelon_generated_dir}/wavelon-dat.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${wavelon_generated_dir}/changelog.gz ${wavelon_packaging_dir}/copyright
  DESTINATION ${wavelon_doc_dir})
# Bash completion, where bash-completion loads it by the command's name.
install(FILES ${wavelon_packaging_dir}/bash-completion/wavelon
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${wavelon_packaging_dir}/bash-completion/wavelon
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME wavelon-dat)

# The icon: drawn once as SVG, rendered to the theme's fixed sizes at build time.
find_program(WAVELON_RSVG_CONVERT rsvg-convert)
if(NOT WAVELON_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders the program's icons; install the Debian package "
                      "librsvg2-bin (run.sh and test.sh do so).")
endif()
set(wavelon_icon_svg ${wavelon_packaging_dir}/${WAVELON_APP_ID}.svg)
set(wavelon_icon_pngs)
foreach(size 16 32 48 64 128)
  set(folder ${wavelon_generated_dir}/icons/${size}x${size})
  set(png ${folder}/${WAVELON_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${WAVELON_RSVG_CONVERT} --width=${size} --height=${size} --format=png
            --output=${png} ${wavelon_icon_svg}
    DEPENDS ${wavelon_icon_svg}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND wavelon_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(wavelon_icons ALL DEPENDS ${wavelon_icon_pngs})
install(FILES ${wavelon_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# AppStream metadata: nothing in it depends on where the program is installed.
# The home page and the screenshot there are named only when there is one.
set(WAVELON_METAINFO_HOMEPAGE "")
if(WAVELON_HOMEPAGE)
  string(CONCAT WAVELON_METAINFO_HOMEPAGE
    "  <url type=\"homepage\">${WAVELON_HOMEPAGE}</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The chart of one month with its legend</caption>\n"
    "      <image type=\"source\">${WAVELON_HOMEPAGE}/screenshot.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(${wavelon_packaging_dir}/${WAVELON_APP_ID}.metainfo.xml.in
  ${wavelon_generated_dir}/${WAVELON_APP_ID}.metainfo.xml @ONLY)
install(FILES ${wavelon_generated_dir}/${WAVELON_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry names the installed program and data folder, so it is made
# at install time from the prefix then in force ("cmake --install --prefix",
# CPack's staging).
install(CODE "
  set(WAVELON_APP_ID \"${WAVELON_APP_ID}\")
  set(WAVELON_DESKTOP_TEMPLATE \"${wavelon_packaging_dir}/${WAVELON_APP_ID}.desktop.in\")
  set(WAVELON_GENERATED_DIR \"${wavelon_generated_dir}\")
  set(WAVELON_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(WAVELON_DATA_DIR \"${wavelon_data_dir}\")
  set(WAVELON_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_entry.cmake)

# Tests of the installed layout and the package build with these tools.
if(TARGET tools_tests)
  add_dependencies(tools_tests wavelon wavelon-dat wavelon_messages wavelon_help wavelon_icons
    wavelon_compressed_docs wavelon_lrelease)
  target_compile_definitions(tools_tests PRIVATE
    WAVELON_BUILD_DIR="${CMAKE_BINARY_DIR}"
    WAVELON_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    WAVELON_CMAKE_COMMAND="${CMAKE_COMMAND}"
    WAVELON_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
    WAVELON_VERSION="${PROJECT_VERSION}"
    WAVELON_APP_ID="${WAVELON_APP_ID}"
    WAVELON_HOMEPAGE="${WAVELON_HOMEPAGE}"
    WAVELON_GUI_LIBRARY_DIR="${WAVELON_GUI_LIBRARY_DIR}")
endif()

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wavelon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Wavelon developers")
set(CPACK_PACKAGE_CONTACT ${WAVELON_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "biorhythm charts for the people you know")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(WAVELON_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${WAVELON_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Wavelon keeps a list of up to 50 people, each a name and a date of birth, and\n\
draws the selected person's Physical, Emotional, Intellectual and Intuitional\n\
cycles as a scrolling chart. It shows an interpretation of any day, prints the\n\
chart and the interpretations, and comes with a user guide. The wavelon-dat\n\
tool builds message files from your own interpretation texts.")
# The chart and the printed pages are measured in Liberation Sans and Serif,
# which stand in for Helvetica and Times. Windows and dialogs use the desktop's
# sans-serif font, which a system with the Liberation fonts alone renders in
# Liberation Mono.
set(wavelon_fixed_depends "fonts-liberation2, fonts-dejavu-core")
# The program loads libcups when it hands over its first job, so the library
# is not among those dpkg-shlibdeps finds.
if(CUPS_FOUND)
  string(APPEND wavelon_fixed_depends ", libcups2 (>= 2.4)")
endif()
# Qt's own translations give its standard buttons the interface's language;
# Qt's Wayland plugin lets the program run natively in a Wayland session
# (elsewhere it runs through Xwayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
find_program(WAVELON_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(WAVELON_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${wavelon_fixed_depends}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6gui6 (>= 6.4), libxcb1, libqt6core6 (>= 6.4), libstdc++6 (>= 12), libc6 (>= 2.34), ${wavelon_fixed_depends}")
endif()
# The same commit makes the same package: its files' times are the last
# commit's, unless the caller sets SOURCE_DATE_EPOCH.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_source_date.cmake.in
  ${wavelon_generated_dir}/cpack_source_date.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${wavelon_generated_dir}/cpack_source_date.cmake)
include(CPack)
