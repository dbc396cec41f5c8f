# Joins the winding player's page, style and script (web/player) into one HTML page, and writes
# it as a C++ source of its bytes, which twl-export fills with a design's data.
#   cmake -DSOURCE=<web/player> -DPAGE=<joined .html> -DOUTPUT=<.cpp> -P player_page.cmake
file(READ ${SOURCE}/player.html html)
file(READ ${SOURCE}/player.css css)
file(READ ${SOURCE}/player.js js)
string(FIND "${css}" "</style" in_css)
string(FIND "${js}" "</script" in_js)
if(NOT in_css EQUAL -1 OR NOT in_js EQUAL -1)
  message(FATAL_ERROR "player.css or player.js holds a closing tag that would end it early")
endif()
set(link [[<link rel="stylesheet" href="player.css">]])
set(script [[<script src="player.js"></script>]])
string(FIND "${html}" "${link}" has_link)
string(FIND "${html}" "${script}" has_script)
if(has_link EQUAL -1 OR has_script EQUAL -1)
  message(FATAL_ERROR "player.html does not link player.css and player.js as the joiner expects")
endif()
string(REPLACE "${link}" "<style>\n${css}</style>" html "${html}")
string(REPLACE "${script}" "<script>\n${js}</script>" html "${html}")
file(WRITE ${PAGE} "${html}")

file(READ ${PAGE} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " bytes "${bytes}")
string(LENGTH "${hex}" hex_length)
math(EXPR length "${hex_length} / 2")
file(WRITE ${OUTPUT}.new
"// Generated from web/player by player_page.cmake: the winding player's page in one piece.
#include \"export/winding/player_page.h\"

namespace twl::exporter {

namespace {
constexpr char kBytes[${length}] = {
    ${bytes}
};
}  // namespace

std::string_view PlayerPage() {
  return {kBytes, sizeof kBytes};
}

}  // namespace twl::exporter
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
