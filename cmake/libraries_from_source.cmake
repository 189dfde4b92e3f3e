# zlib, libpng and giflib for the browser build, compiled from Debian's source packages of the
# versions the desktop links against (scripts/web_sources.sh unpacks them), so that a PNG the
# browser writes is the very file the desktop writes.
set(VELDAMOR_WEB_SOURCES "" CACHE PATH "The folder web_sources.sh unpacked the libraries into")
set(zlib_dir ${VELDAMOR_WEB_SOURCES}/zlib)
set(png_dir ${VELDAMOR_WEB_SOURCES}/libpng)
set(gif_dir ${VELDAMOR_WEB_SOURCES}/giflib)
if(NOT EXISTS ${zlib_dir}/zlib.h OR NOT EXISTS ${png_dir}/png.h OR NOT EXISTS ${gif_dir}/gif_lib.h)
  message(FATAL_ERROR "No zlib, libpng and giflib sources in '${VELDAMOR_WEB_SOURCES}': run "
                      "scripts/web_sources.sh DIR and pass -DVELDAMOR_WEB_SOURCES=DIR")
endif()
enable_language(C)

set(zlib_sources adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil)
list(TRANSFORM zlib_sources PREPEND ${zlib_dir}/)
list(TRANSFORM zlib_sources APPEND .c)
add_library(web_zlib STATIC ${zlib_sources})
target_include_directories(web_zlib SYSTEM PUBLIC ${zlib_dir})

set(png_sources png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset
    pngtrans pngwio pngwrite pngwtran pngwutil)
list(TRANSFORM png_sources PREPEND ${png_dir}/)
list(TRANSFORM png_sources APPEND .c)
# The library's default configuration, as its own build makes it.
configure_file(${png_dir}/scripts/pnglibconf.h.prebuilt ${CMAKE_BINARY_DIR}/libpng/pnglibconf.h
               COPYONLY)
add_library(web_png STATIC ${png_sources})
target_include_directories(web_png SYSTEM PUBLIC ${png_dir} ${CMAKE_BINARY_DIR}/libpng)
target_link_libraries(web_png PUBLIC web_zlib)
set(gif_sources dgif_lib egif_lib gif_err gif_font gif_hash gifalloc openbsd-reallocarray quantize)
list(TRANSFORM gif_sources PREPEND ${gif_dir}/)
list(TRANSFORM gif_sources APPEND .c)
add_library(web_gif STATIC ${gif_sources})
target_include_directories(web_gif SYSTEM PUBLIC ${gif_dir})

# Their code is theirs: our warning flags are not for it.
foreach(library web_zlib web_png web_gif)
  target_compile_options(${library} PRIVATE -w)
endforeach()

target_link_libraries(veldamor_png INTERFACE web_png)
target_link_libraries(veldamor_gif INTERFACE web_gif)
