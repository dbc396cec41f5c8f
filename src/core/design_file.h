// The design file on the machine's disk: writing a record as one, reading one, and the way a
// read record becomes the current design. The file's text itself is the model's
// (model/design_file_text.h).
#pragma once

#include <string_view>

#include "core/program.h"
#include "model/design_file_text.h"

namespace twl {

// Writes `record`, entries 1..22, each in its printed form and a line end (CR LF), as the file
// `name`; a file of that name is replaced only once the new one is complete.
Status WriteDesignFile(Machine& machine, std::string_view name, const DesignNumbers& record);
// The save dialogue's form: the current DesignRecord, or before any drawing (when the record
// holds no design yet) the current design's numbers.
Status WriteDesignFile(Program& program, std::string_view name);

// Reads 22 numbers from the file `name` into entries 1..22 of `record`. Numbers may be
// separated by blanks, tabs, single commas and line ends (CR LF, or LF alone in a file that
// holds no CR at all); a file that ends before the 22nd
// number is code 62 and a number too large for a real is an overflow, code 6 (the file then
// stays open; the error handler closes it).
Status ReadDesignFile(Machine& machine, std::string_view name, DesignNumbers& record);
// The get dialogue's reading: the file `name` read and loaded apart from the current design,
// which takes over record and numbers only when all 22 are read, fit and name a design type.
// A failure leaves DesignRecord and the design as they were: 62 (too few numbers), 6 (too
// large), kNotADesignFile (a type no drawing knows, as in a file saved before any drawing).
Status TakeOverDesignFile(Program& program, std::string_view name);

// Makes DesignRecord the current design, entry by entry in order; a value that does not fit a
// whole number is an overflow (6), the entries before it already assigned.
Status LoadDesign(Program& program);

}  // namespace twl
