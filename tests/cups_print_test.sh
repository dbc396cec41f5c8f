#!/usr/bin/env bash
# The manual printed through a real print spooler: DOCLST with no printer named pipes its ten
# pages into lp, a CUPS scheduler prints them to PDF through cups-pdf on Letter paper (66 lines
# a page at 6 lines per inch), and every PDF page carries its heading on line 3. Then a queue
# that refuses jobs: lp fails, and DOCLST shows its recovery page instead of dying.
# Needs root and the packages cups, printer-driver-cups-pdf and poppler-utils; skipped (77)
# without them, or when a scheduler is already running (it is not ours to reconfigure); failed
# instead under CI=true (tests/need_tools.sh).
# Arguments: the build folder (where doclst is), the source folder. KEEP=1 keeps the PDF.
set -uo pipefail
build=${1:?build folder}

# shellcheck source=need_tools.sh
. "$(dirname "${BASH_SOURCE[0]}")/need_tools.sh"
need_root "to run a print scheduler"
need_tools cupsd lp lpadmin lpstat cupsreject cupsaccept pdfinfo pdftotext
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
conf=/etc/cups/cups-pdf.conf
[ -f "$ppd" ] && [ -f "$conf" ] || cannot_run "cups-pdf is not installed (Debian package printer-driver-cups-pdf)"
lpstat -r 2>/dev/null | grep -qx 'scheduler is running' && cannot_run "a print scheduler is already running"
[ -x "$build/doclst" ] || { echo "no $build/doclst"; exit 1; }

work=$(mktemp -d)
cp "$conf" "$work/cups-pdf.conf.saved"
cupsd_pid=
cleanup() {
  lpadmin -x PDF 2>/dev/null
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  cp "$work/cups-pdf.conf.saved" "$conf"
  if [ -n "${KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}

mkdir -p "$work/pdf" "$work/run" "$work/snaps"
sed -i "s|^Out .*|Out $work/pdf|" "$conf"  # cups-pdf reads it at each job
/usr/sbin/cupsd -f &
cupsd_pid=$!
scheduler_up() { lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; }
wait_for 100 scheduler_up || fail "the scheduler did not start"
lpadmin -x PDF 2>/dev/null
lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd" -o PageSize=Letter -o pdftops-renderer-default=pdftocairo \
  2>"$work/lpadmin-said" || { cat "$work/lpadmin-said"; false; } ||
  fail "cannot set up the PDF queue"
lpadmin -d PDF
unset LPDEST PRINTER TWL_PRINTER TWL_KEYS TWL_CHILD_KEYS TWL_SNAPSHOT_PREFIX

# 1. The whole manual through the spooler: no printer named, so DOCLST pipes into lp.
(cd "$work/run" && TWL_DISPLAY=headless TWL_SNAPSHOTS="$work/snaps" "$build/doclst") ||
  fail "DOCLST did not end normally (status $?)"
grep -q "Done with manual print-out" "$work/snaps/end.txt" || fail "no closing screen"
[ ! -e "$work/run/LPT1.PRN" ] || fail "the pages went to LPT1.PRN, not to the spooler"
queue_empty() { [ -z "$(lpstat -o 2>/dev/null)" ]; }
pdf_written() { compgen -G "$work/pdf/*.pdf" >/dev/null; }
wait_for 600 queue_empty || fail "the job did not leave the queue"
wait_for 100 pdf_written || fail "no PDF was written"
pdf=$(compgen -G "$work/pdf/*.pdf" | head -1)
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 10 ] || fail "the PDF has $pages pages, not 10"
# Where each word stands: cups-pdf sets text at 10 characters an inch (7.2 points) and 6 lines
# an inch (12 points), so a word's line and column follow from its box; the text extracted
# without boxes loses the empty lines at the top of a page, which is why they are not used.
pdftotext -bbox "$pdf" "$work/words.html" || fail "cannot read the PDF's text"
awk '/<page / {page++}
     /<word / {
       match($0, /xMin="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7)
       match($0, /yMin="[0-9.]+"/); y = substr($0, RSTART + 6, RLENGTH - 7)
       match($0, />[^<]*</); word = substr($0, RSTART + 1, RLENGTH - 2)
       printf "%d %d %d %s\n", page, int((y + 6) / 12) + 1, int((x + 3.6) / 7.2) + 1, word
     }' "$work/words.html" > "$work/words"
for page in $(seq 10); do
  heading=$(awk -v p="$page" '$1 == p && $2 == 3 {printf "%s@%d ", $4, $3}' "$work/words")
  [ "$heading" = "PAGE@10 $page@15 OF@$((16 + ${#page})) 10@$((19 + ${#page})) " ] ||
    fail "page $page: line 3 holds '$heading'"
  first=$(awk -v p="$page" '$1 == p {print $2; exit}' "$work/words")
  [ "$first" = 3 ] || fail "page $page: text begins on line $first"
done
grep -qx '6 48 24 \*' "$work/words" || fail "page 6: the options menu picture is not at column 23"
grep -qx '10 46 29 \*' "$work/words" || fail "page 10: THE BEGINNING is not on line 46"
echo "10 pages printed through CUPS to $(basename "$pdf"), each with its heading on line 3"

# 2. A queue that refuses jobs: lp fails, which is a device error, and the recovery page comes.
cupsreject PDF
printf '{SNAP recovery}N' > "$work/keys"
(cd "$work/run" && TWL_DISPLAY=headless TWL_KEYS="$work/keys" TWL_SNAPSHOTS="$work/snaps" \
  "$build/doclst" 2>"$work/lp-error") || fail "DOCLST did not end normally after the refusal"
cupsaccept PDF
grep -q "Printer Not Ready - Check Set-up" "$work/snaps/recovery.txt" ||
  fail "no recovery page after lp refused the job"
grep -q "not accepting jobs" "$work/lp-error" || fail "lp said: $(cat "$work/lp-error")"
echo "a refusing queue led to the recovery page: $(head -1 "$work/lp-error")"
