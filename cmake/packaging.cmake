# The downloads. Windows: one zip holding verimind.exe, the practice board, the shipped (empty)
# core question list and the instructions page; `cpack` in the Windows build tree makes it.
# Linux: `cpack -G DEB` in a native build tree makes verimind_<version>_<arch>.deb.
if(NOT TARGET verimind)
  return()
endif()
set(CPACK_PACKAGE_NAME Verimind)
set(CPACK_STRIP_FILES TRUE)  # the debug information stays in the build tree
if(WIN32)
  install(TARGETS verimind RUNTIME DESTINATION .)
  if(TARGET verimind-practice)
    install(TARGETS verimind-practice RUNTIME DESTINATION .)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/resources/questionsCore.txt
                ${CMAKE_SOURCE_DIR}/docs/instructions.html DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "verimind-${PROJECT_VERSION}-windows")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  include(CPack)
  return()
endif()

# The program finds its read-only files in <prefix>/share/verimind.
install(TARGETS verimind RUNTIME DESTINATION bin)
if(TARGET verimind-practice)
  install(TARGETS verimind-practice RUNTIME DESTINATION bin)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/resources/questionsCore.txt
              ${CMAKE_SOURCE_DIR}/docs/instructions.html DESTINATION share/verimind)
install(FILES ${CMAKE_SOURCE_DIR}/resources/verimind.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/src/app/wx/verimind.png
        DESTINATION share/icons/hicolor/32x32/apps)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_NAME verimind)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Verimind <verimind@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Assistant for an online trivia game, beside the browser")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
