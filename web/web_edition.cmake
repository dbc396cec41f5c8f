# The web edition: TWL and DOCLST compiled to WebAssembly in one module, on the web front end,
# with the page and its glue beside it in build-web/site/ (see scripts/build-web.sh).
# Exceptions are emscripten's JavaScript-based ones: wasm exceptions do not combine with
# Asyncify, which suspends the program in its waits.

set(web_folders platform platform/web core frame design palette files help manual)
set(web_sources ${CMAKE_CURRENT_SOURCE_DIR}/src/main/web_main.cpp)
foreach(dir ${web_folders})
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/${dir}/*.cpp)
  list(APPEND web_sources ${found})
endforeach()
# Pictures are made by the browser (screen prints), so the page needs no libpng; a child
# program starts inside the page (platform/web/web_child_program.cpp), not through a shell.
list(FILTER web_sources EXCLUDE REGEX "/platform/(png_writer|child_program)\\.cpp$")

set(web_site ${CMAKE_BINARY_DIR}/site)
set(web_glue ${CMAKE_CURRENT_SOURCE_DIR}/web/twl_glue.js)
set(web_library ${CMAKE_CURRENT_SOURCE_DIR}/web/twl_library.js)

add_executable(twl_web ${web_sources})
target_include_directories(twl_web PRIVATE src)
target_link_libraries(twl_web PRIVATE twl_warnings)
target_compile_options(twl_web PRIVATE -fexceptions)
set_target_properties(twl_web PROPERTIES OUTPUT_NAME twl SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${web_site}
                      LINK_DEPENDS "${web_glue};${web_library}")
target_link_options(twl_web PRIVATE
  -fexceptions
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_IMPORTS=[twl_page_wait,twl_page_yield]"
  -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_twl_rows,_twl_pixels,_twl_is_dos_name]"
  "-sEXPORTED_RUNTIME_METHODS=[UTF8ToString]"
  -lidbfs.js
  --pre-js ${web_glue}
  --js-library ${web_library})

# The page and its styles and script, copied beside the module.
foreach(page_file index.html style.css page.js)
  add_custom_command(TARGET twl_web POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${CMAKE_CURRENT_SOURCE_DIR}/web/${page_file} ${web_site}/${page_file})
endforeach()
