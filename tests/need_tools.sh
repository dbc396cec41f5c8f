# Sourced by the test scripts that need tools of the machine.
# Ends the test as skipped (77) when one of the tools named is not installed.
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed"
      exit 77
    fi
  done
}
