include(GNUInstallDirs)
set(app_id games.nuvora.screws)

# The program finds its content at ../share/nuvora, so an installed tree may be moved.
install(TARGETS nuvora DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION share/nuvora PATTERN icons EXCLUDE)
foreach(side 48 64 128 256 512)
  install(FILES ${PROJECT_BINARY_DIR}/content/icons/${side}.png DESTINATION share/icons/hicolor/${side}x${side}/apps
          RENAME ${app_id}.png)
endforeach()
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Screw-sorting puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Unscrew swinging planks and sort the screws into boxes of their colour.")
set(CPACK_PACKAGE_CONTACT "Nuvora <feedback@nuvora.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is found at run time rather than linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-dejavu-core, fonts-dosis, fonts-wqy-microhei, libegl1, libgl1-mesa-dri")
include(CPack)
