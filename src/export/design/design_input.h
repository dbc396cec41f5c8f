// What a design argument names: a design file at any path, the same named without its .T^W
// (found whatever its case, as the designer finds its files), or a design code.
#pragma once

#include <optional>
#include <string>

#include "model/design_code.h"
#include "numbers/result.h"

namespace twl::exporter {

struct DesignInput {
  std::string name;                     // the file as found, or the code as given
  std::optional<std::string> bytes;     // a file's content, or
  std::optional<DesignNumbers> record;  // the numbers of a code
};

// The design `given` names; a failure saying why when it is neither a readable file, nor one
// without its .T^W, nor a design code.
Result<DesignInput> ReadDesignInput(const std::string& given);

}  // namespace twl::exporter
