#!/usr/bin/env bash
# The layers point one way. The folder graph drawn from the includes has no arrow against the
# grain, and the build holds it: each layer's library sees only the folders below it (and each
# screen folder only core and itself), so a header from above, from a sibling screen folder or
# from a front end is not found there, while its own and lower ones are. The model sees only
# itself and the number rules; the emulated machine only itself and the number rules, what the
# front ends share the machine besides, and core and the screens the machine but nothing the
# front ends share; the export the model and the platform's screen, never the machine, the
# program state or a screen of the designer.
# Usage: layers_test.sh <build dir> <source dir>
set -u
build=$1
source=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if command -v python3 >/dev/null 2>&1; then
  python3 "$source/tools/include_layers.py" "$source/src" || fail "an include points against the layers"
else
  echo "note: no python3, the include graph is not drawn"
fi

cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
# Compiles a file holding just `#include "<header>"` with only the include path of layer
# `library`; prints "found" or "missing".
probe() {
  local library=$1 header=$2
  if echo "#include \"$header\"" |
      "$cxx" -std=c++20 -fsyntax-only -I"$build/layers/$library" -x c++ - 2>/dev/null; then
    echo found
  else
    echo missing
  fi
}
expect() {
  local want=$1 library=$2 header=$3
  [ "$(probe "$library" "$header")" = "$want" ] || fail "$library: $header should be $want"
}

expect found twl_numbers numbers/outcome.h
expect missing twl_numbers model/design_state.h
expect missing twl_numbers platform/machine/key.h
expect found twl_model model/chord_walk.h
expect found twl_model numbers/numbers.h
expect found twl_model numbers/result.h
expect missing twl_model core/program.h
expect missing twl_model platform/machine/machine.h
expect missing twl_model platform/machine/screen.h
expect missing twl_model platform/front_end_kit/frame_pixels.h
expect found twl_machine platform/machine/machine.h
expect missing twl_machine platform/front_end_kit/menu_click.h
expect missing twl_machine platform/headless/headless_front_end.h
expect missing twl_machine core/program.h
expect missing twl_machine model/design_state.h
expect found twl_front_end_kit platform/front_end_kit/awaited_state.h
expect found twl_front_end_kit platform/machine/screen.h
expect missing twl_front_end_kit platform/sdl/sdl_front_end.h
expect missing twl_front_end_kit platform/web/page_keys.h
expect missing twl_front_end_kit core/program.h
expect found twl_core core/program.h
expect found twl_core model/design_record.h
expect found twl_core platform/machine/machine.h
expect missing twl_core frame/dispatcher.h
expect missing twl_core design/design_drawing.h
expect missing twl_core platform/front_end_kit/menu_click.h
expect missing twl_core platform/headless/headless_front_end.h
expect found twl_designer core/screens.h
expect found twl_designer files/name_entry.h
expect missing twl_designer platform/front_end_kit/awaited_state.h
expect missing twl_designer platform/headless/headless_front_end.h
expect missing twl_designer platform/sdl/sdl_front_end.h
expect missing twl_designer manual/manual_printer.h
expect found twl_screens_design core/screens.h
expect found twl_screens_design design/design_drawing.h
expect missing twl_screens_design frame/dispatcher.h
expect missing twl_screens_design files/name_entry.h
expect missing twl_screens_files design/design_drawing.h
expect missing twl_screens_frame help/text_rows.h
expect missing twl_screens_help frame/start_up.h
expect found twl_manual manual/manual_text.h
expect missing twl_manual frame/dispatcher.h
expect found twl_headless platform/headless/headless_front_end.h
expect found twl_headless platform/front_end_kit/screen_rows.h
expect missing twl_headless core/program.h
expect missing twl_headless platform/sdl/sdl_front_end.h
expect missing twl_sdl platform/headless/key_script.h
expect missing twl_sdl platform/web/page_keys.h
expect found twl_page_rules platform/web/page_keys.h
expect found twl_page_rules platform/web/uploaded_name.h
expect missing twl_page_rules core/program.h
expect missing twl_page_rules platform/headless/key_script.h
if [ -d "$build/layers/twl_export_command" ]; then
  expect found twl_export_command model/chord_walk.h
  expect found twl_export_command platform/machine/screen.h
  expect found twl_export_command platform/front_end_kit/frame_pixels.h
  expect missing twl_export_command core/program.h
  expect missing twl_export_command core/screens.h
  expect missing twl_export_command core/design_file.h
  expect missing twl_export_command platform/machine/machine.h
  expect missing twl_export_command platform/machine/front_end.h
  expect missing twl_export_command platform/front_end_kit/menu_click.h
  expect missing twl_export_command design/design_drawing.h
  expect missing twl_export_command frame/dispatcher.h
  expect missing twl_export_command platform/headless/headless_front_end.h
  # The product lines stand on the shared parts, never on each other or on the command line.
  expect found twl_export_picture export/screen/screen_raster.h
  expect found twl_export_winding export/design/walked_chords.h
  expect missing twl_export_picture export/options/export_options.h
  expect missing twl_export_options export/command/export_commands.h
  expect missing twl_export_makers export/command/export_make.h
  expect missing twl_export_winding export/template/pin_template.h
  expect missing twl_export_template export/picture/picture_layout.h
  expect missing twl_export_design export/output/output_file.h
  expect missing twl_export_text export/output/output_file.h
  expect missing twl_export_screen export/drawing/vector_drawing.h
fi

[ "$failures" -eq 0 ] && echo "layers: all in order"
[ "$failures" -eq 0 ]
