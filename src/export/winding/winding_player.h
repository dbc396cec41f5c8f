// The winding player: one self-contained HTML page (web/player, joined at build time) with a
// design's steps in both orders, their words, the colours and the thread budget inside, all
// worked out here, that guides the winding step by step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/design/design_summary.h"
#include "export/design/lengths.h"
#include "export/design/walked_chords.h"
#include "export/screen/screen_raster.h"
#include "export/text/json_text.h"
#include "export/winding/thread_budget.h"
#include "export/winding/winding_list.h"

namespace twl::exporter {

struct PlayerOptions {
  ColorValues colors{};                      // the palette's colour value for each attribute
  WindingOrder order = WindingOrder::kWalk;  // the order it opens in; the other is a choice
  std::optional<Length> diameter;            // none: the player counts chords and jumps only
  BudgetOptions budget;
};

// The page, ready to write.
std::string PlayerHtml(const std::vector<WalkedChord>& chords, const DesignTitle& title,
                       const PlayerOptions& options);

}  // namespace twl::exporter
