# zlib, libpng and giflib for the browser and Windows builds, compiled from Debian's source
# packages of the versions the desktop links against (scripts/web_sources.sh unpacks them), so
# that a PNG the browser or Windows writes is the very file the desktop writes.
set(VELDAMOR_LIBRARY_SOURCES "" CACHE PATH "The folder web_sources.sh unpacked the libraries into")
set(zlib_dir ${VELDAMOR_LIBRARY_SOURCES}/zlib)
set(png_dir ${VELDAMOR_LIBRARY_SOURCES}/libpng)
set(gif_dir ${VELDAMOR_LIBRARY_SOURCES}/giflib)
if(NOT EXISTS ${zlib_dir}/zlib.h OR NOT EXISTS ${png_dir}/png.h OR NOT EXISTS ${gif_dir}/gif_lib.h)
  message(FATAL_ERROR "No zlib, libpng and giflib sources in '${VELDAMOR_LIBRARY_SOURCES}': run "
                      "scripts/web_sources.sh DIR and pass -DVELDAMOR_LIBRARY_SOURCES=DIR")
endif()
enable_language(C)

set(zlib_sources adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil)
list(TRANSFORM zlib_sources PREPEND ${zlib_dir}/)
list(TRANSFORM zlib_sources APPEND .c)
add_library(source_zlib STATIC ${zlib_sources})
target_include_directories(source_zlib SYSTEM PUBLIC ${zlib_dir})

set(png_sources png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset
    pngtrans pngwio pngwrite pngwtran pngwutil)
list(TRANSFORM png_sources PREPEND ${png_dir}/)
list(TRANSFORM png_sources APPEND .c)
# The library's default configuration, as its own build makes it.
configure_file(${png_dir}/scripts/pnglibconf.h.prebuilt ${CMAKE_BINARY_DIR}/libpng/pnglibconf.h
               COPYONLY)
add_library(source_png STATIC ${png_sources})
target_include_directories(source_png SYSTEM PUBLIC ${png_dir} ${CMAKE_BINARY_DIR}/libpng)
target_link_libraries(source_png PUBLIC source_zlib)
set(gif_sources dgif_lib egif_lib gif_err gif_font gif_hash gifalloc openbsd-reallocarray quantize)
list(TRANSFORM gif_sources PREPEND ${gif_dir}/)
list(TRANSFORM gif_sources APPEND .c)
add_library(source_gif STATIC ${gif_sources})
target_include_directories(source_gif SYSTEM PUBLIC ${gif_dir})

# Their code is theirs: our warning flags are not for it, nor a unity build (their files each
# have static names of their own).
foreach(library source_zlib source_png source_gif)
  target_compile_options(${library} PRIVATE -w)
  set_target_properties(${library} PROPERTIES UNITY_BUILD OFF)
endforeach()

target_link_libraries(veldamor_png INTERFACE source_png)
target_link_libraries(veldamor_gif INTERFACE source_gif)
