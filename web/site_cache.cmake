# Writes the site's service worker, <site>/service_worker.js: `SITE`, the list of the site's
# files to keep for visits without network and a hash of their contents that names the cache,
# then the worker's script. Run by the build (web/web_edition.cmake) once every file of the
# site is in place; a file changed, added or removed changes the hash, so the browser installs
# the new worker and it replaces the cache.
# Usage: cmake -DSITE=<site folder> -DWORKER=<web/service_worker.js> -P site_cache.cmake
if(NOT IS_DIRECTORY "${SITE}" OR NOT EXISTS "${WORKER}")
  message(FATAL_ERROR "usage: cmake -DSITE=<site folder> -DWORKER=<worker script> -P site_cache.cmake")
endif()
set(worker_name service_worker.js)

file(GLOB_RECURSE site_files RELATIVE "${SITE}" LIST_DIRECTORIES false "${SITE}/*")
list(REMOVE_ITEM site_files ${worker_name})
list(SORT site_files)

# Each file's name and the hash of its contents, one line each: the hash of these lines names
# the cache. The page itself is also kept as the site's address "./".
set(contents "")
set(listed "\"./\"")
foreach(name ${site_files})
  file(SHA256 "${SITE}/${name}" file_hash)
  string(APPEND contents "${file_hash} ${name}\n")
  string(APPEND listed ",\n    \"${name}\"")
endforeach()
string(SHA256 site_hash "${contents}")
string(SUBSTRING "${site_hash}" 0 16 site_hash)

file(READ "${WORKER}" worker)
set(generated "// Made by the build (web/site_cache.cmake) from web/service_worker.js.\n")
string(APPEND generated "const SITE = {\n  hash: '${site_hash}',\n  files: [\n    ${listed},\n  ],\n};\n\n")
string(APPEND generated "${worker}")
file(WRITE "${SITE}/${worker_name}" "${generated}")
