# Installing the suite like desktop software: `make install` (cmake --install)
# and `make package` (a Debian package through CPack). Included at the end of
# the top-level CMakeLists.txt so that every program target already exists.
include(GNUInstallDirs)
# make install and make package build first themselves; installing then
# only copies what is built.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(SUITE_PACKAGE_NAME seismic-teaching-suite)
# The sample data the programs' Quick Starts point at.
set(SUITE_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/${SUITE_PACKAGE_NAME}/data)
set(SUITE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

# The desktop programs, each with its desktop entry, icon and manual page.
# LOGTIE's designed-size build shares LOGTIE's icon.
set(SUITE_DESKTOP_PROGRAMS plotwin wavebench logtie logtie-designsize geocast rayfan moveflat)
# The command-line tools, installed when they are built.
set(SUITE_TOOLS velspec bandsplit)

set(SUITE_INSTALLED_PROGRAMS "")
foreach(p ${SUITE_DESKTOP_PROGRAMS} ${SUITE_TOOLS})
  if(TARGET ${p})
    install(TARGETS ${p} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${SUITE_PACKAGING_DIR}/man/${p}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND SUITE_INSTALLED_PROGRAMS ${p})
  endif()
endforeach()

foreach(p ${SUITE_DESKTOP_PROGRAMS})
  if(TARGET ${p})
    install(FILES ${SUITE_PACKAGING_DIR}/applications/${SUITE_PACKAGE_NAME}-${p}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  endif()
endforeach()
foreach(p plotwin wavebench logtie geocast rayfan moveflat)
  install(FILES ${SUITE_PACKAGING_DIR}/icons/${SUITE_PACKAGE_NAME}-${p}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()
install(FILES ${SUITE_PACKAGING_DIR}/mime/${SUITE_PACKAGE_NAME}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# Sample data: the files the project makes in data/.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${SUITE_INSTALL_DATA})
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${SUITE_PACKAGE_NAME})

# The test: install into a temporary DESTDIR, check every file, validate the
# desktop entries and run the installed PLOTWIN from outside the source tree.
add_test(NAME packaging.install
         COMMAND ${SUITE_PACKAGING_DIR}/tests/install_test.sh ${CMAKE_BINARY_DIR}
                 ${SUITE_PACKAGING_DIR} "${SUITE_INSTALLED_PROGRAMS}")
set_tests_properties(packaging.install PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# A file passed on the command line opens as File > Open would: one scenario
# per program. The program runs through a small wrapper that copies the
# sample into work/ of the scenario's folder (so nothing is written into the
# project's data/) and names it on the command line.
suite_test(command_line_file_test SOURCES ${SUITE_PACKAGING_DIR}/tests/command_line_file_test.cpp
           LIBS suite_common suite_platform)
set(SUITE_COMMAND_LINE_SCENARIOS
    plotwin:plgather.sgy wavebench:wavebench_example.fdt logtie:wellA.sdt
    geocast:gclayers.mod rayfan:5layer.mod moveflat:5layer.cmp)
foreach(entry ${SUITE_COMMAND_LINE_SCENARIOS})
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 program)
  list(GET entry 1 sample)
  if(NOT TARGET ${program})
    continue()
  endif()
  set(wrapper ${CMAKE_BINARY_DIR}/packaging/open_${program}.sh)
  file(GENERATE OUTPUT ${wrapper}
       CONTENT "#!/bin/sh\nmkdir -p work && cp data/* work/ || exit 1\nexec \"$<TARGET_FILE:${program}>\" work/${sample} \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(folder ${SUITE_PACKAGING_DIR}/tests/command_line)
  set(check "")
  if(EXISTS ${folder}/${program}.check)
    set(check ${folder}/${program}.check)
  endif()
  add_test(NAME scenario.command_line_${program}
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/run_scenario.sh ${wrapper} ${folder}/${program}.script
                   ${folder}/${program}.expected ${CMAKE_BINARY_DIR}/scenarios/command_line_${program}
                   ${CMAKE_SOURCE_DIR} "${check}")
endforeach()

# A Debian package of the same files, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Seismic teaching suite")
set(CPACK_PACKAGE_CONTACT "Seismic teaching suite maintainers <maintainers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "six small desktop programs that teach seismic interpretation")
set(CPACK_PACKAGE_DESCRIPTION
    "Section display of SEG-Y files, wavelets by Fourier synthesis, synthetic\nseismograms from well logs, geological cross-sections to synthetic sections,\nray-traced CMP gathers with multiples, and NMO correction, stacking and\nvelocity picking, with sample data and two command-line tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME ${SUITE_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_amd64)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries are found by dpkg-shlibdeps; the rest is what the
# programs need at run time but do not link: the X11 platform plugin and the
# fonts the pictures are measured in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
