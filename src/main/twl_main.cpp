// TWL, the thread picture designer.
#include "frame/start_up.h"
#include "launch/front_end_choice.h"

int main(int argc, char** argv) {
  return twl::RunProgram("twl", argc, argv, twl::StartUp);
}
