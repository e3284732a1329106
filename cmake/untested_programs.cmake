# Included once every target exists. The sanitizer tree runs the unit test programs only; the
# desktop programs and command-line tools, which the release tree builds with the same compiler
# and runs in its scenes, are built there only when asked for (cmake --build ... --target NAME).
if(NOT VERIMIND_SANITIZE)
  return()
endif()
foreach(target verimind verimind-headless verimind-practice verimind-read verimind-teach
               verimind-icon make-icon-png)
  if(TARGET ${target})
    set_property(TARGET ${target} PROPERTY EXCLUDE_FROM_ALL ON)
  endif()
endforeach()
