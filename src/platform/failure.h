// The two ways work in progress can be cut short: a numbered failure of the machine (caught by
// the program's one error handler) and the end of the program (caught by main only).
#pragma once

namespace twl {

// A numbered machine failure: 5 not possible, 6 overflow, 9 subscript, 11 division by zero,
// 24/27/57 printer, 53 file not found, 55 already open, 61 disk full, 62 past end of file,
// 64 bad file name, 75 no permission, 76 path not found.
struct Failure {
  int code = 0;
};

// A file that reads as numbers but holds no design (a type no drawing knows): the machine's
// code for a file of the wrong kind.
constexpr int kNotADesignFile = 54;

// The program ends here with this exit status (like switching the machine off). Thrown by
// EndProgram, by a closed window and by a headless run whose key script has run out.
struct ProgramEnd {
  int status = 0;
};

}  // namespace twl
