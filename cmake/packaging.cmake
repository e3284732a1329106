# The download: one zip holding verimind.exe, the practice board, the shipped (empty) core
# question list and the instructions page. `cpack` in the Windows build tree makes it.
if(NOT WIN32 OR NOT TARGET verimind)
  return()
endif()
install(TARGETS verimind RUNTIME DESTINATION .)
if(TARGET verimind-practice)
  install(TARGETS verimind-practice RUNTIME DESTINATION .)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/resources/questionsCore.txt
              ${CMAKE_SOURCE_DIR}/docs/instructions.html DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Verimind)
set(CPACK_PACKAGE_FILE_NAME "verimind-${PROJECT_VERSION}-windows")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES TRUE)  # the debug information stays in the build tree
include(CPack)
