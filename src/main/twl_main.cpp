// TWL, the thread picture designer.
#include "frame/start_up.h"
#include "launch/front_end_choice.h"

int main() {
  return twl::RunOnMachine("twl", twl::StartUp);
}
