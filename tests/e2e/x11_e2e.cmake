# Included from CMakeLists.txt for the native build. Each scene has its own display, browser
# profile, board port and work folder, so scenes may run side by side.
add_executable(x11-nudge x11_nudge.cpp)
find_package(X11 REQUIRED)
target_link_libraries(x11-nudge PRIVATE verimind_platform_x11 X11::X11 verimind_options)
find_program(BASH bash REQUIRED)
# What the scenes run, so that the test command can build just that before they start.
add_custom_target(x11_scene_programs)
add_dependencies(x11_scene_programs verimind-practice verimind-headless x11-nudge)
foreach(variant bare wm scaled)
  add_test(NAME e2e_x11_chromium_${variant}
           COMMAND ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/x11_chromium_e2e.sh ${variant}
                   $<TARGET_FILE:verimind-practice> $<TARGET_FILE:verimind-headless>
                   $<TARGET_FILE:x11-nudge> ${CMAKE_CURRENT_BINARY_DIR}/x11_${variant})
  set_tests_properties(e2e_x11_chromium_${variant} PROPERTIES TIMEOUT 900 LABELS e2e)
endforeach()

# Browser windows as users keep them: maximized at 150 %, and a site's page maximized. The
# whole table of desktops is bench/x11/desktops.sh.
foreach(desktop max-150 site-max)
  add_test(NAME e2e_x11_desktop_${desktop}
           COMMAND ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/x11_desktops_e2e.sh ${desktop}
                   $<TARGET_FILE:verimind-practice> $<TARGET_FILE:verimind-headless>
                   $<TARGET_FILE:x11-nudge> ${CMAKE_CURRENT_BINARY_DIR}/x11_desktop_${desktop})
  set_tests_properties(e2e_x11_desktop_${desktop} PROPERTIES TIMEOUT 600 LABELS e2e)
endforeach()

# The wx desktop program beside the served board.
if(TARGET verimind)
  add_dependencies(x11_scene_programs verimind verimind-icon)
  add_test(NAME e2e_x11_wx
           COMMAND ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/x11_wx_e2e.sh
                   $<TARGET_FILE:verimind-practice> $<TARGET_FILE:verimind>
                   $<TARGET_FILE:x11-nudge> ${CMAKE_CURRENT_BINARY_DIR}/x11_wx)
  set_tests_properties(e2e_x11_wx PROPERTIES TIMEOUT 600 LABELS e2e ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/ui/wx/lsan_suppressions.txt")
endif()

# Teaching the served second look from captures of the browser, then playing it.
add_executable(x11-teach-points x11_teach_points.cpp)
target_link_libraries(x11-teach-points PRIVATE verimind_practice_engine verimind_game verimind_image
                                               verimind_options)
add_dependencies(x11_scene_programs x11-teach-points verimind-teach verimind-read)
add_test(NAME e2e_x11_teach
         COMMAND ${BASH} ${CMAKE_CURRENT_SOURCE_DIR}/x11_teach_e2e.sh
                 $<TARGET_FILE:verimind-practice> $<TARGET_FILE:verimind-headless>
                 $<TARGET_FILE:verimind-teach> $<TARGET_FILE:verimind-read>
                 $<TARGET_FILE:x11-nudge> $<TARGET_FILE:x11-teach-points>
                 ${CMAKE_CURRENT_BINARY_DIR}/x11_teach)
set_tests_properties(e2e_x11_teach PROPERTIES TIMEOUT 900 LABELS e2e)
