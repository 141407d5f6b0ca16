include(GNUInstallDirs)
set(app_id games.nuvora.screws)

# The program finds its content at ../share/nuvora, so an installed tree may be moved. Games live in games/, beside
# bin/, as Debian has them.
install(TARGETS nuvora DESTINATION games)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION share/nuvora PATTERN icons EXCLUDE PATTERN desktop EXCLUDE)
foreach(side 48 64 128 256 512)
  install(FILES ${PROJECT_BINARY_DIR}/content/icons/${side}.png DESTINATION share/icons/hicolor/${side}x${side}/apps
          RENAME ${app_id}.png)
endforeach()
# In every language of the texts; the packing of the content writes them.
install(FILES ${PROJECT_BINARY_DIR}/content/desktop/${app_id}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/content/desktop/${app_id}.metainfo.xml DESTINATION share/metainfo)

# The copyright, the changelog and the manual page, the last two compressed as Debian wants them.
set(docs ${PROJECT_BINARY_DIR}/packaging)
add_custom_command(
  OUTPUT ${docs}/changelog.gz ${docs}/nuvora.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
  COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" - ${PROJECT_SOURCE_DIR}/packaging/changelog ${docs}/changelog.gz
  COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" - ${PROJECT_SOURCE_DIR}/packaging/nuvora.6 ${docs}/nuvora.6.gz
  DEPENDS packaging/changelog packaging/nuvora.6
  VERBATIM)
add_custom_target(package_docs ALL DEPENDS ${docs}/changelog.gz ${docs}/nuvora.6.gz)
add_dependencies(nuvora package_docs)
install(FILES packaging/copyright ${docs}/changelog.gz DESTINATION share/doc/nuvora)
install(FILES ${docs}/nuvora.6.gz DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Screw-sorting puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
    "Unscrew swinging planks and sort the screws into boxes of their colour.
A box holds three, a screw with no box waits in a small holder, and a
plank falls once its last screw is out, uncovering the layers below.
There are 200 levels, boosters, daily rewards, live events against
simulated players, and a level editor. The game runs offline with a
server of its own inside the process.")
set(CPACK_PACKAGE_CONTACT "Nuvora <feedback@nuvora.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is found at run time rather than linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-comfortaa, fonts-dejavu-core, fonts-dosis, fonts-wqy-microhei, libcurl4 (>= 7.66.0), libegl1, libgl1-mesa-dri, libsdl2-image-2.0-0 (>= 2.6.0), libsdl2-mixer-2.0-0 (>= 2.6.0)")
include(CPack)
