# Writes the service worker of the site in SITE: its cache named after a digest of the site's
# files (FILES, separated by commas), so that every change of any of them is a new version.
#   cmake -DSITE=... -DFILES=a,b -DTEMPLATE=web/service_worker.js.in -P web/site_version.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(quoted "'./'")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES ${quoted})
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
