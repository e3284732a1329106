# Included once every target exists. A file that defines a file-local name (in an anonymous
# namespace) which another file of its target defines too cannot share a batch with it, nor can
# one that includes a header of function-like macros (windowsx.h) that would rewrite the calls
# of the files after it: such files compile on their own. A new clash shows as an error in a
# Unity/ file ("redefinition", "macro ... requires"); add one of the files here.
function(verimind_unity_apart target)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(dir ${target} SOURCE_DIR)
  list(TRANSFORM ARGN PREPEND ${dir}/)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

verimind_unity_apart(verimind_practice_render render/second_look_art.cpp)
verimind_unity_apart(verimind_ui_wx program_options.cpp)
verimind_unity_apart(verimind-practice page_view.cpp)
verimind_unity_apart(practice_tests covered_read_test.cpp engine_reader_test.cpp
                     screen_table_test.cpp teach_test.cpp)
verimind_unity_apart(ui_win32_tests main_dialog_test.cpp)
verimind_unity_apart(verimind_ui_win32 about_dlg.cpp)
