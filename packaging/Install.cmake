# Installing the game like any desktop program, and its Debian package (CPack).
# Included from the top-level CMakeLists.txt after the quillhaven target.
#
# Layout under the prefix (the game finds its tables as bin/../share/quillhaven/data):
#   bin/quillhaven
#   share/quillhaven/data/*.csv
#   share/applications/quillhaven.desktop
#   share/icons/hicolor/NxN/apps/quillhaven.png
#   share/metainfo/org.quillhaven.Quillhaven.metainfo.xml
# bin/ rather than games/: a desktop entry saying Exec=quillhaven must resolve on every session's PATH,
# and games/ is on Debian's login PATH but not on systemd's or a ~/.local prefix's.

# The date of this version in the AppStream release list.
set(QH_RELEASE_DATE "2026-12-23")

# The icon is drawn by the game's own art, so it follows the art when that changes.
set(QH_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(QH_ICON_SIZES 16 24 32 48 64 128 256 512)
set(QH_ICON_FILES "")
foreach(n IN LISTS QH_ICON_SIZES)
  list(APPEND QH_ICON_FILES "${QH_ICON_DIR}/hicolor/${n}x${n}/apps/quillhaven.png")
endforeach()
add_custom_command(
  OUTPUT ${QH_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $<TARGET_FILE:quillhaven> --write-icon
          "${QH_ICON_DIR}"
  DEPENDS quillhaven
  COMMENT "Drawing the desktop icon"
  VERBATIM)
add_custom_target(quillhaven_icons ALL DEPENDS ${QH_ICON_FILES})

configure_file(packaging/quillhaven.metainfo.xml.in "${CMAKE_BINARY_DIR}/org.quillhaven.Quillhaven.metainfo.xml" @ONLY)

# First of the install steps: an unwritable prefix stops here with one line naming it, before any file is
# copied (CMake itself would stop half-way with "file INSTALL cannot make directory ...").
install(
  CODE [[
  set(qh_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(qh_probe "${qh_root}/.quillhaven-install-probe")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${qh_root}" RESULT_VARIABLE qh_mkdir
                  OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E touch "${qh_probe}" RESULT_VARIABLE qh_touch
                  OUTPUT_QUIET ERROR_QUIET)
  file(REMOVE "${qh_probe}")
  if(NOT qh_mkdir EQUAL 0 OR NOT qh_touch EQUAL 0)
    # The leading blank keeps CMake from wrapping the line.
    message(FATAL_ERROR " quillhaven: cannot install into ${qh_root}: not a folder this user may write to "
                        "(choose another --prefix, or install with sudo)")
  endif()
]])

install(TARGETS quillhaven RUNTIME DESTINATION bin)
install(
  DIRECTORY data/
  DESTINATION share/quillhaven/data
  FILES_MATCHING
  PATTERN "*.csv")
install(FILES packaging/quillhaven.desktop DESTINATION share/applications)
install(DIRECTORY "${QH_ICON_DIR}/hicolor" DESTINATION share/icons)
install(FILES "${CMAKE_BINARY_DIR}/org.quillhaven.Quillhaven.metainfo.xml" DESTINATION share/metainfo)

# The Debian package: quillhaven_<version>_<arch>.deb (cpack -G DEB in the release build).
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "quillhaven")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chick-school idle game")
set(CPACK_PACKAGE_CONTACT "Quillhaven developers <quillhaven@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# CPack puts the summary above these lines and indents them.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION "Run a school of chicks: tap the egg to hatch them, answer their question\n"
       "bubbles and graduate them every semester. In Korean, Japanese and English.")
# The linked libraries (SDL2, SDL2_ttf, SDL2_image, SQLite, the C++ runtime) come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened at run time, so dpkg-shlibdeps cannot see them: the sound library, the network library (either
# TLS flavour) and the two font packages whose files the text renderer opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0, libcurl4 | libcurl3-gnutls, fonts-nanum, fonts-ipaexfont-gothic")
# Programs the game starts when present: the browser for the rating page, the daily notifications, and
# the certificates for the network time check over HTTPS.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libnotify-bin, ca-certificates")
include(CPack)
