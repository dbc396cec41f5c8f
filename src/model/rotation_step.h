// The step rule of the colour rotation, apart from the screen.
#pragma once

namespace twl {

// At shift `shift` (0..count-1), the write for colour position `position` (1..count) goes to
// the attribute at this colour position: shift + position, less `count` once past it.
inline int RotationTarget(int shift, int position, int count) {
  const int target = shift + position;
  return target > count ? target - count : target;
}

}  // namespace twl
