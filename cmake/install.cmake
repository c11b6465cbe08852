# The game looks for its data beside its own folder, so both go into one home and bin/ gets a link.
# No path is absolute: the installed tree can be moved.
install(TARGETS tilenook DESTINATION lib/tilenook/bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data DESTINATION lib/tilenook)

file(CREATE_LINK ../lib/tilenook/bin/tilenook ${PROJECT_BINARY_DIR}/launcher SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/launcher DESTINATION bin RENAME tilenook)

install(FILES cmake/tilenook.desktop DESTINATION share/applications)
install(FILES assets/data/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tilenook.svg)
