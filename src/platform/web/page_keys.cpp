// The PC's keys as the web page takes them, made from the one table of pc_keys.
#include "platform/web/page_keys.h"

namespace twl {

namespace {

constexpr int kModifierSets = 16;  // Shift, Ctrl, Alt and Meta, each held or not

PageModifiers ModifiersOfIndex(int index) {
  return {(index & 1) != 0, (index & 2) != 0, (index & 4) != 0, (index & 8) != 0};
}

}  // namespace

std::optional<int> PageKeyCode(std::string_view name, PageModifiers held) {
  const PcKey* key = FindPcKey(name);
  if (key == nullptr) return std::nullopt;
  if (!key->alone.scan) {
    if (held.ctrl || held.alt || held.meta) return std::nullopt;
    return key->alone.value;
  }
  const PcCode code = PcCodeOf(*key, {held.shift, held.ctrl, held.alt});
  return kPageScanKey | code.value;
}

std::string PageKeyTableJson() {
  std::string json = "{";
  for (const PcKey& key : PcKeys()) {
    if (json.size() > 1) json += ',';
    // The names are plain letters and digits: nothing in them needs escaping.
    json += '"';
    json += key.name;
    json += "\":[";
    for (int index = 0; index < kModifierSets; ++index) {
      if (index > 0) json += ',';
      const std::optional<int> code = PageKeyCode(key.name, ModifiersOfIndex(index));
      json += code ? std::to_string(*code) : "null";
    }
    json += ']';
  }
  json += '}';
  return json;
}

int CapsLockCode(int code) {
  return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

}  // namespace twl
