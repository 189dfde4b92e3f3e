# Runs inside `cmake --install`, after the files are in place, where CMAKE_INSTALL_PREFIX is the
# prefix of this very install (--prefix given then, or the configured one). The install code
# before it sets VELDAMOR_SOURCE_DIR, VELDAMOR_VERSION, VELDAMOR_DATADIR and VELDAMOR_MANDIR.

function(veldamor_full_path dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
veldamor_full_path("${VELDAMOR_DATADIR}" datadir)
veldamor_full_path("${VELDAMOR_MANDIR}" mandir)

# The man pages name the data folder of this install. They are written straight to their place
# (a staging DESTDIR in front), so nothing in the build tree is written by a root install.
set(PROJECT_VERSION "${VELDAMOR_VERSION}")
set(VELDAMOR_DATA_DIR "${datadir}/veldamor")
foreach(page vldedit.1 scroller.1 vldreel.1)
  set(installed "$ENV{DESTDIR}${mandir}/man1/${page}")
  message(STATUS "Installing: ${installed}")
  configure_file("${VELDAMOR_SOURCE_DIR}/docs/${page}.in" "${installed}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
endforeach()

# The desktop knows a new MIME type and desktop entry only from its caches. A staged install
# (a package being built) leaves them alone: the target system's own triggers update them.
if("$ENV{DESTDIR}" STREQUAL "")
  foreach(step "update-mime-database;${datadir}/mime" "update-desktop-database;-q;${datadir}/applications")
    list(POP_FRONT step tool)
    find_program(VELDAMOR_${tool} ${tool})
    if(NOT VELDAMOR_${tool})
      message(STATUS "${tool} not found: the desktop learns of the new files at its next update")
      continue()
    endif()
    execute_process(COMMAND ${VELDAMOR_${tool}} ${step} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(WARNING "${tool} ${step} failed (${status}); the files are installed all the same")
    endif()
  endforeach()
endif()
