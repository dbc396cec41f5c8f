// What a snapshot may be called. Its files are written as `name`.txt and so on inside the
// snapshot folder, so a name is a plain file name that stays there: letters, digits, `-`, `_`
// and `.`, never first a `.` (no hidden file, no `..`) and never a `/` or `\`.
#pragma once

#include <string_view>

namespace twl {

// A `{SNAP name}` of the key script: 1 to 64 such characters.
bool IsSnapshotName(std::string_view name);

// A TWL_SNAPSHOT_PREFIX, put before every snapshot name: nothing, or such characters, so that
// the prefix and a name together are again such a name.
bool IsSnapshotPrefix(std::string_view prefix);

}  // namespace twl
