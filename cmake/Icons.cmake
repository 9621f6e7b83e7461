# Takes the icons that the theme names out of the icon set, into icons/ beside the programs.

set(ICON_PACKAGE @iconify-json/game-icons@1.2.4)
set(ICON_ARCHIVE ${CACHE_DIR}/icons/iconify-json-game-icons-1.2.4.tgz)

# The lock and the rename let several checkouts do this at once.
function(fetch_icon_set)
  file(LOCK ${CACHE_DIR}/icons DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${ICON_ARCHIVE})
    set(partial ${CACHE_DIR}/icons/partial)
    file(MAKE_DIRECTORY ${partial})
    execute_process(COMMAND npm pack --loglevel=error ${ICON_PACKAGE} WORKING_DIRECTORY ${partial}
                    OUTPUT_VARIABLE packed OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${partial}/${packed} ${ICON_ARCHIVE})
  endif()
endfunction()
fetch_icon_set()

file(GLOB_RECURSE picture_files CONFIGURE_DEPENDS res/theme/pictures/*.json)
add_custom_command(OUTPUT icon-names.txt
                   COMMAND python3 ${CMAKE_SOURCE_DIR}/cmake/take_icons.py ${ICON_ARCHIVE} ${picture_files}
                   DEPENDS cmake/take_icons.py ${picture_files}
                   COMMENT "Taking the theme's icons")
add_custom_target(icons DEPENDS icon-names.txt)
