# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time: writes the desktop entry for the prefix being
# installed to and installs it. The variables WAVELON_* come from install.cmake.

function(wavelon_installed_path relative result)
  if(IS_ABSOLUTE "${relative}")
    set(${result} "${relative}" PARENT_SCOPE)
  else()
    set(${result} "${CMAKE_INSTALL_PREFIX}/${relative}" PARENT_SCOPE)
  endif()
endfunction()

wavelon_installed_path("${WAVELON_BINDIR}/wavelon" WAVELON_INSTALLED_PROGRAM)
wavelon_installed_path("${WAVELON_DATA_DIR}" WAVELON_INSTALLED_DATA_DIR)
wavelon_installed_path("${WAVELON_APPLICATIONS_DIR}" applications_dir)

# One file per destination, so that installs to several places at once (CPack
# stages under DESTDIR) never write the same file.
string(MD5 destination_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${WAVELON_GENERATED_DIR}/desktop-${destination_key}/${WAVELON_APP_ID}.desktop")
configure_file("${WAVELON_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${applications_dir}" TYPE FILE FILES "${entry}")
