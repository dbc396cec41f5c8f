# The web edition: TWL and DOCLST compiled to WebAssembly in one module, on the web front end,
# with the page and its glue beside it in build-web/site/ (see scripts/build-web.sh). The
# layers are the native build's, each a library that sees only the folders below it.
# Failures are values passed back by returning (numbers/outcome.h), so the module is built
# without exceptions: every call is a plain call (tests/no_exceptions_test.sh holds that).
add_compile_options(-fno-exceptions)

# The platform. Pictures are made by the browser (screen prints), so the page needs no libpng; a
# child program starts inside the page (platform/web/web_child_program.cpp), not through a
# command interpreter.
twl_model_layer()
twl_platform_layers(png_writer.cpp child_program.cpp)

# The web front end, on the machine, the front-end kit and the page's rules beside it.
twl_sources(web_front_end_sources platform/web)
list(REMOVE_ITEM web_front_end_sources ${twl_page_rule_sources})
add_library(twl_web_front_end STATIC ${web_front_end_sources})
twl_layer_view(twl_web_front_end numbers platform/machine platform/front_end_kit platform/web)
target_link_libraries(twl_web_front_end PUBLIC twl_page_rules)

twl_program_layers()

# The maker's tools (window.twl.export): twl-export's own code, without what needs cairo or
# libpng (cairo's drawing and its SVG and PDF files, the PNG encoder, the contact sheet's files,
# the command's run); the picture's SVG and the pin template are drawn by the same drawing on
# the export's SVG writer, and the page encodes a picture's PNG with the browser's canvas. The
# spin's GIF is giflib's, as natively: its encoder's sources are kept in third_party/giflib
# (Debian's emscripten has none), compiled as the library's own C, warnings off. The export's
# layers are the native export's: the model and, of the platform, the screen, the colours and
# the number rules.
enable_language(C)
set(giflib_dir ${CMAKE_CURRENT_SOURCE_DIR}/third_party/giflib)
add_library(twl_giflib STATIC ${giflib_dir}/egif_lib.c ${giflib_dir}/gif_hash.c
                              ${giflib_dir}/gifalloc.c ${giflib_dir}/gif_err.c
                              ${giflib_dir}/openbsd-reallocarray.c)
target_compile_options(twl_giflib PRIVATE -w)
target_include_directories(twl_giflib SYSTEM PUBLIC ${giflib_dir})
include(src/export/export_layers.cmake)
set(twl_export_generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
twl_export_generated_sources(${twl_export_generated})
twl_export_layers(drawing/cairo_output.cpp drawing/cairo_drawing.cpp picture/physical_picture.cpp
                  template/template_files.cpp output/png_output.cpp screen/screen_picture.cpp
                  sheet/sheet_files.cpp command/export_run.cpp)

set(web_site ${CMAKE_BINARY_DIR}/site)
# The glue inside the module: its parts (web/glue_*.js, one job each), then twl_glue.js, which
# joins them; each goes into twl.js as a --pre-js of its own, in this order.
file(GLOB web_glue CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/glue_*.js)
list(SORT web_glue)
list(APPEND web_glue ${CMAKE_CURRENT_SOURCE_DIR}/web/twl_glue.js)
set(web_glue_options)
foreach(glue_file ${web_glue})
  list(APPEND web_glue_options "SHELL:--pre-js ${glue_file}")
endforeach()
set(web_library ${CMAKE_CURRENT_SOURCE_DIR}/web/twl_library.js)

# Asyncify instruments every function that may reach a wait, and takes an indirect call for one
# that may: operator new calls the new handler so, which would make all that allocates (a
# string, the pass count written late, and so each line drawn) pay the instrumentation. Its
# handler never waits, so the functions in web/asyncify_never_waits.json are left as compiled.
add_executable(twl_web src/main/web_main.cpp src/main/web_upload_checks.cpp src/main/web_tools.cpp
               src/main/web_explore.cpp src/main/web_studio.cpp src/main/web_last_design.cpp
               src/main/web_studio_facts.cpp src/main/web_printed_text.cpp)
target_link_libraries(twl_web PRIVATE twl_designer twl_manual twl_web_front_end twl_export_command)
set_target_properties(twl_web PROPERTIES OUTPUT_NAME twl SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${web_site}
                      LINK_DEPENDS "${web_glue};${web_library};${CMAKE_CURRENT_SOURCE_DIR}/web/asyncify_never_waits.json")
target_link_options(twl_web PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_IMPORTS=[twl_page_wait,twl_page_yield]"
  "-sASYNCIFY_REMOVE=@${CMAKE_CURRENT_SOURCE_DIR}/web/asyncify_never_waits.json"
  -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_twl_rows,_twl_pixels,_twl_frame,_twl_design_code,_twl_click_key,_twl_palette_number,_twl_rotation_delay,_twl_upload_name,_twl_upload_problem,_twl_caps_lock_code,_twl_printed_text,_twl_tool_export,_twl_code_problem,_twl_explore_codes,_twl_share_address,_twl_explore_thumbnail,_twl_studio_rules,_twl_studio_fields,_twl_studio_code,_twl_studio_start,_twl_studio_draw,_twl_studio_pass_count,_twl_studio_pixels,_twl_studio_end,_twl_take_design,_twl_studio_facts,_twl_studio_facts_start,_twl_studio_facts_step,_twl_studio_facts_take,_twl_studio_facts_end,_twl_studio_recolor,_twl_studio_spin,_twl_studio_thumbnail]"
  "-sEXPORTED_RUNTIME_METHODS=[UTF8ToString]"
  ${web_glue_options}
  --js-library ${web_library})

# The page, its styles and scripts, the app manifest and the icons (the project's, and larger
# ones rendered from its SVG once, web/icons/), copied beside the module; then the service
# worker, which keeps them for visits without network in a cache named by a hash of them all
# (web/site_cache.cmake). Any of them changed makes the site again.
set(web_page_files index.html style.css page.js tools.js studio.js offline.js manifest.json gallery.json)
set(web_icons ${PROJECT_SOURCE_DIR}/packaging/org.threadwhirl.twl.svg:twl.svg
              ${PROJECT_SOURCE_DIR}/packaging/org.threadwhirl.twl-48.png:twl-48.png
              ${CMAKE_CURRENT_SOURCE_DIR}/web/icons/twl-192.png:twl-192.png
              ${CMAKE_CURRENT_SOURCE_DIR}/web/icons/twl-512.png:twl-512.png)
set(web_site_commands)
set(web_site_sources)
foreach(page_file ${web_page_files})
  list(APPEND web_site_sources ${CMAKE_CURRENT_SOURCE_DIR}/web/${page_file})
  list(APPEND web_site_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
       ${CMAKE_CURRENT_SOURCE_DIR}/web/${page_file} ${web_site}/${page_file})
endforeach()
foreach(icon ${web_icons})
  string(REGEX REPLACE ":[^:]*$" "" icon_source ${icon})
  string(REGEX REPLACE "^.*:" "" icon_name ${icon})
  list(APPEND web_site_sources ${icon_source})
  list(APPEND web_site_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
       ${icon_source} ${web_site}/icons/${icon_name})
endforeach()
set(web_worker_source ${CMAKE_CURRENT_SOURCE_DIR}/web/service_worker.js)
set(web_cache_script ${CMAKE_CURRENT_SOURCE_DIR}/web/site_cache.cmake)
add_custom_command(OUTPUT ${web_site}/service_worker.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_site}/icons
  ${web_site_commands}
  COMMAND ${CMAKE_COMMAND} -DSITE=${web_site} -DWORKER=${web_worker_source} -P ${web_cache_script}
  DEPENDS twl_web ${web_site_sources} ${web_worker_source} ${web_cache_script}
  COMMENT "The site's page files and its service worker"
  VERBATIM)
add_custom_target(twl_site ALL DEPENDS ${web_site}/service_worker.js)
