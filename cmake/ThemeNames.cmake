# The names that each file of the theme holds, beside the programs: a first start reads only the files it uses.
# The notes hold the folders' times too, which any file that comes, goes or is written anew changes.
file(GLOB_RECURSE theme_files CONFIGURE_DEPENDS res/theme/*)
add_custom_command(OUTPUT theme-names.txt
                   COMMAND python3 ${CMAKE_SOURCE_DIR}/cmake/theme_names.py ${CMAKE_SOURCE_DIR}/res/theme theme-names.txt
                   DEPENDS cmake/theme_names.py ${theme_files}
                   COMMENT "Noting the theme's names")
add_custom_target(theme_names DEPENDS theme-names.txt)
