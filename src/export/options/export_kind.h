// The kinds of output twl-export makes, one a command (the command table names each).
#pragma once

namespace twl::exporter {

enum class ExportKind {
  kScreen,
  kPicture,
  kSpin,
  kTemplate,
  kList,
  kPlayer,
  kPins,
  kCode,
  kSheet,
  kGcode
};

}  // namespace twl::exporter
