# The browser build: each program a page of the site in ${CMAKE_BINARY_DIR}/site, on the web
# machine, with its data files preloaded. The data files are drawn by a host program, so they
# come from a desktop build (VELDAMOR_HOST_DATA). A new page is one more veldamor_web_page().
include(cmake/host_data.cmake)
set(VELDAMOR_SITE ${CMAKE_BINARY_DIR}/site)

add_library(veldamor_web_machine STATIC platform/web_machine.cpp)
target_link_libraries(veldamor_web_machine PUBLIC veldamor_platform)

# Every wait sleeps in the browser's event loop (Asyncify); the page's side is web/pre.js. The
# memory grows as far as a file of the largest size the page takes from disk needs.
set(web_link_options -O2 -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sINITIAL_MEMORY=67108864 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=536870912
    -sENVIRONMENT=web -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8)

# veldamor_web_page(NAME OUTPUT MAIN file LIBRARIES ... PRE_JS ... DATA file@/path ...)
function(veldamor_web_page name)
  cmake_parse_arguments(PAGE "" "OUTPUT" "MAIN;LIBRARIES;PRE_JS;DATA;LINK" ${ARGN})
  add_executable(${name} ${PAGE_MAIN})
  target_link_libraries(${name} PRIVATE ${PAGE_LIBRARIES} veldamor_web_machine)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${PAGE_OUTPUT}
                        RUNTIME_OUTPUT_DIRECTORY ${VELDAMOR_SITE})
  set(options ${web_link_options} ${PAGE_LINK})
  set(depends)
  foreach(script web/pre.js ${PAGE_PRE_JS})
    list(APPEND options "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/${script}")
    list(APPEND depends ${CMAKE_SOURCE_DIR}/${script})
  endforeach()
  foreach(file ${PAGE_DATA})
    list(APPEND options "SHELL:--preload-file ${VELDAMOR_HOST_DATA}/${file}@/data/${file}")
    list(APPEND depends ${VELDAMOR_HOST_DATA}/${file})
  endforeach()
  target_link_options(${name} PRIVATE ${options})
  set_target_properties(${name} PROPERTIES LINK_DEPENDS "${depends}")
endfunction()

veldamor_web_page(vldedit_web OUTPUT vldedit MAIN web/main.cpp web/files_from_disk.cpp web/shared_sets.cpp
  LIBRARIES veldamor_editor veldamor_reeltool veldamor_assets
  PRE_JS web/folder.js web/recovery.js
  LINK -lidbfs.js
  DATA VISTERA.002 vld.001 vld.002 QJ.008 qj-order.doc vld.ini samples/fruits.rdf
       samples/fruits.zvk samples/horshoe.pcx)
veldamor_web_page(scroller_web OUTPUT scroller MAIN web/scroller_main.cpp
  LIBRARIES veldamor_scroller
  DATA qmzscrol.gra)

set(web_static_files index.html scroller.html page.css page.js stored_files.js offline.js
    share.js manifest.webmanifest)
foreach(file ${web_static_files})
  configure_file(web/${file} ${VELDAMOR_SITE}/${file} COPYONLY)
endforeach()
# The project's icon as the pages' favicon and the installed app's icons.
configure_file(${VELDAMOR_HOST_DATA}/veldamor.png ${VELDAMOR_SITE}/favicon.png COPYONLY)
foreach(size 192 512)
  configure_file(${VELDAMOR_HOST_DATA}/veldamor-${size}.png ${VELDAMOR_SITE}/veldamor-${size}.png COPYONLY)
endforeach()

# The service worker keeps every file of the site; its version is their digest. The pages'
# targets stand for their .js, .wasm and .data, which are made together.
set(site_static ${web_static_files} favicon.png veldamor-192.png veldamor-512.png)
set(site_files ${site_static})
foreach(page vldedit scroller)
  list(APPEND site_files ${page}.js ${page}.wasm ${page}.data)
endforeach()
list(TRANSFORM site_static PREPEND ${VELDAMOR_SITE}/ OUTPUT_VARIABLE static_paths)
string(REPLACE ";" "," site_list "${site_files}")
add_custom_command(
  OUTPUT ${VELDAMOR_SITE}/service_worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${VELDAMOR_SITE} -DFILES=${site_list}
          -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/service_worker.js.in -P ${CMAKE_SOURCE_DIR}/web/site_version.cmake
  DEPENDS vldedit_web scroller_web ${static_paths} web/service_worker.js.in web/site_version.cmake
  COMMENT "Versioning the site's service worker" VERBATIM)
add_custom_target(web_service_worker ALL DEPENDS ${VELDAMOR_SITE}/service_worker.js)
