# Sourced by the test scripts that need something of the machine (a tool, root, a package's
# files). On a user's machine a test that cannot run here is skipped (exit 77) with a line saying
# why, and, when TWL_SKIP_LOG names a file, "test: why" is added to it (./test.sh sums them up at
# the end). Under CI=true, where every test must run, it fails instead, naming what is missing.

# The Debian package that holds a tool the tests use.
package_of() {
  case $1 in
    Xvfb) echo xvfb ;;
    import | convert | compare) echo imagemagick ;;
    xprop | xwininfo | xdpyinfo) echo x11-utils ;;
    emcmake | emcc) echo emscripten ;;
    node) echo nodejs ;;
    pdfinfo | pdftotext | pdftoppm) echo poppler-utils ;;
    ezdxf) echo python3-ezdxf ;;
    cupsd) echo cups ;;
    lp | lpadmin | lpstat | cupsreject | cupsaccept) echo cups-client ;;
    desktop-file-validate) echo desktop-file-utils ;;
    appstreamcli) echo appstream ;;
    man) echo man-db ;;
    cpack) echo cmake ;;
    dpkg-shlibdeps) echo dpkg-dev ;;
    unshare | setpriv) echo util-linux ;;
    *) echo "$1" ;;
  esac
}

# Ends the test: skipped on a user's machine, failed under CI=true. Usage: cannot_run <why>.
cannot_run() {
  local why=$*
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $why (under CI=true every test runs)"
    exit 1
  fi
  echo "skipped: $why"
  if [ -n "${TWL_SKIP_LOG:-}" ]; then
    echo "$(basename "$0" .sh): $why" >>"$TWL_SKIP_LOG"
  fi
  exit 77
}

# Ends the test as cannot_run does when one of the tools named is not installed (on PATH, or in
# /usr/sbin, which an ordinary user's PATH may lack).
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1 && [ ! -x "/usr/sbin/$tool" ]; then
      cannot_run "$tool is not installed (Debian package $(package_of "$tool"))"
    fi
  done
}

# Ends the test as cannot_run does unless it runs as root. Usage: need_root <what for>.
need_root() {
  [ "$(id -u)" = 0 ] || cannot_run "needs root $*"
}
