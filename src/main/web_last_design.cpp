// The page's studio hands TWL a design: "Draw it in TWL" makes the studio's design the program's
// last design (its record and its numbers, as the get dialogue takes over a file's), so that L
// draws it. Called by the page while the program waits at a menu for a key; it only writes the
// design's globals, which the menu does not hold on to.
#include "core/design_file.h"
#include "core/program.h"
#include "model/design_code.h"
#include "model/design_record.h"
#include "model/variations.h"

extern "C" {

// Makes the design `code` the last design of `program`: 1, or 0 (the program's design left as
// it was) when the code is no design TWL draws as it stands.
int twl_take_design(twl::Program* program, const char* code) {
  if (program == nullptr) return 0;
  const twl::Result<twl::DesignNumbers> record = twl::DecodeDesignCode(code);
  if (!record) return 0;
  twl::DesignState design;
  if (!twl::LoadRecord(*record, design) || !twl::IsDrawnDesign(design)) return 0;
  program->DesignRecord = *record;
  return twl::LoadDesign(*program) ? 1 : 0;
}
}
