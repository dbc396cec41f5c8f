# The exporter's product lines, one library each, the same in the native build and the web
# edition. Each folder sees the model, the platform's screen and the number rules, its own
# folder and the folders it stands on (listed lowest first), so an include that runs back up is
# a header that is not found:
#   text      encoders: XML, JSON, base64, numbers as text, PNG chunks and metadata
#   output    output files: the temporary file put in place, signals, progress, PNG files
#   design    reading a design: its source and input, summary, walked chords, lengths, names
#   drawing   the vector drawing and its back ends: cairo, the SVG writer, glyph widths
#   screen    the screen-exact picture, the spin, thumbnails
#   machine   pin positions for machines
#   picture   pictures at a physical size
#   template  pin templates
#   winding   the winding list, its budget and the winding player
#   sheet     contact sheets
#   options   what a command is asked: the options and their table, the formats, each
#             product's options from them
#   makers    the maker of each command and format, for both editions
#   command   the command table, the command line, and the one way from a design to a file
# twl_export_layers(<desktop-only sources>...) makes them; the sources named (relative to
# src/export) are left out of the web edition, which has no cairo, libpng or command line.
set(twl_export_platform_headers machine/screen.h machine/font.h machine/glyph_pixels.h
    machine/intact_cells.h machine/ega_colors.h machine/png_writer.h machine/link_target.h
    front_end_kit/frame_pixels.h front_end_kit/frame_scaler.h)
set(twl_export_floors
    "text:"
    "output:text"
    "design:text"
    "drawing:text,output"
    "screen:design,text,output"
    "machine:design,text"
    "picture:screen,drawing,design,text,output"
    "template:drawing,design,text,output"
    "winding:screen,design,text"
    "sheet:winding,screen,drawing,design,text,output"
    "options:sheet,winding,template,picture,machine,screen,drawing,design,output,text"
    "makers:options,sheet,winding,template,picture,machine,screen,drawing,design,output,text"
    "command:makers,options,sheet,winding,template,picture,machine,screen,drawing,design,output,text")

# The libraries each export folder links besides the ones below it.
function(twl_export_folder_links folder out)
  set(links)
  if(folder MATCHES "^(drawing|picture|template|sheet)$" AND NOT EMSCRIPTEN)
    list(APPEND links PkgConfig::CAIRO)
  endif()
  if(folder STREQUAL "screen")
    if(EMSCRIPTEN)
      list(APPEND links twl_giflib)
    else()
      list(APPEND links GIF::GIF)
    endif()
  endif()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

macro(twl_export_layers)
  set(twl_export_left_out ${ARGN})
  set(twl_export_libraries)
  foreach(floor ${twl_export_floors})
    string(REPLACE ":" ";" parts "${floor}")
    list(GET parts 0 folder)
    list(LENGTH parts part_count)
    set(below)
    if(part_count GREATER 1)
      list(GET parts 1 below_words)
      string(REPLACE "," ";" below "${below_words}")
    endif()
    twl_sources(folder_sources export/${folder})
    list(FILTER folder_sources EXCLUDE REGEX "/export/${folder}/(export_main|option_docs_main)\\.cpp$")
    if(EMSCRIPTEN)
      foreach(left_out ${twl_export_left_out})
        list(FILTER folder_sources EXCLUDE REGEX "/export/${left_out}$")
      endforeach()
    endif()
    if(folder STREQUAL "winding")
      list(APPEND folder_sources ${twl_player_cpp})
    endif()
    set(view_folders numbers model export/${folder})
    set(below_libraries)
    foreach(lower ${below})
      list(APPEND view_folders export/${lower})
      list(APPEND below_libraries twl_export_${lower})
    endforeach()
    add_library(twl_export_${folder} STATIC ${folder_sources})
    twl_layer_view(twl_export_${folder} ${view_folders}
                   PLATFORM_HEADERS ${twl_export_platform_headers})
    twl_export_folder_links(${folder} folder_links)
    target_link_libraries(twl_export_${folder} PUBLIC ${below_libraries} twl_model twl_front_end_kit
                          ${folder_links})
    list(APPEND twl_export_libraries twl_export_${folder})
  endforeach()
  target_include_directories(twl_export_command PUBLIC ${twl_export_generated})
endmacro()

# The winding player's page, joined from its readable sources in web/player into a source of
# the winding folder; and the exporter's version, for the command line.
function(twl_export_generated_sources generated)
  set(player_dir ${PROJECT_SOURCE_DIR}/web/player)
  set(player_cpp ${generated}/export/winding/player_page.cpp)
  add_custom_command(
    OUTPUT ${player_cpp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${player_dir}
            -DPAGE=${generated}/export/winding/player.html -DOUTPUT=${player_cpp}
            -P ${PROJECT_SOURCE_DIR}/src/export/winding/player_page.cmake
    DEPENDS ${player_dir}/player.html ${player_dir}/player.css ${player_dir}/player.js
            ${PROJECT_SOURCE_DIR}/src/export/winding/player_page.cmake
    COMMENT "Joining the winding player's page")
  configure_file(${PROJECT_SOURCE_DIR}/src/export/command/export_version.h.in
                 ${generated}/export/command/export_version.h @ONLY)
  set(twl_player_cpp ${player_cpp} PARENT_SCOPE)
endfunction()
