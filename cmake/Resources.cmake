# The programs read their fonts and data from share/brickstead, beside their bin folder.
set(resources ${CMAKE_BINARY_DIR}/share/brickstead)

find_file(TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(ICON_FONT fontawesome-webfont.ttf PATHS /usr/share/fonts/truetype/font-awesome REQUIRED)
configure_file(${TEXT_FONT} ${resources}/Fonts/Text.ttf COPYONLY)
configure_file(${ICON_FONT} ${resources}/Fonts/Icons.ttf COPYONLY)

file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Assets/Resources/*.json)
foreach(file IN LISTS files)
  configure_file(${file} ${resources}/ COPYONLY)
endforeach()

install(DIRECTORY ${resources} DESTINATION share)
