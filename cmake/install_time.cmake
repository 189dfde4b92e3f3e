# Runs inside `cmake --install`, after the files are in place, where CMAKE_INSTALL_PREFIX is the
# prefix of this very install (--prefix given then, or the configured one). The install code
# before it sets VELDAMOR_SOURCE_DIR, VELDAMOR_DATADIR, VELDAMOR_MANDIR, VELDAMOR_DOCDIR and the
# values the texts name (PROJECT_VERSION, VELDAMOR_MAINTAINER, VELDAMOR_RELEASE_DATE and its
# _RFC form).

function(veldamor_full_path dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
veldamor_full_path("${VELDAMOR_DATADIR}" datadir)
veldamor_full_path("${VELDAMOR_MANDIR}" mandir)
veldamor_full_path("${VELDAMOR_DOCDIR}" docdir)

# Writes a text from its template straight to its place (a staging DESTDIR in front), so that a
# root install writes nothing into the build tree, and compresses it as Debian wants man pages
# and change logs: gzip -9 without a name or time stamp in the header.
macro(veldamor_install_text template dir name)
  set(installed "$ENV{DESTDIR}${dir}/${name}")
  message(STATUS "Installing: ${installed}.gz")
  configure_file("${VELDAMOR_SOURCE_DIR}/${template}" "${installed}" @ONLY)
  execute_process(COMMAND gzip -9nf "${installed}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${installed}")
  endif()
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}.gz")
endmacro()

# The man pages name the data folder of this install.
set(VELDAMOR_DATA_DIR "${datadir}/veldamor")
foreach(page vldedit.1 scroller.1 vldreel.1)
  veldamor_install_text(docs/${page}.in "${mandir}/man1" ${page})
endforeach()
veldamor_install_text(docs/changelog.in "${docdir}" changelog)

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
