#!/usr/bin/env bash
# Starts the program on a private X server and saves pictures of its main window and of its
# about window (default docs/main-window.png and docs/about-window.png).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OBRELIX_BUILD_DIR:-$root/build}
out=${1:-$root/docs/main-window.png}
about_out=${2:-$root/docs/about-window.png}
"$root/scripts/build.sh"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# Example entries, so the picture shows a finished conversion.
mkdir -p "$home/Obrelix"
python3 - "$home/Obrelix/Preferences.plist" <<'PY'
import plistlib, sys
with open(sys.argv[1], "wb") as f:
    plistlib.dump({"EmailAddress": "info@example.org", "LinkText": "Write to us",
                   "LinkTextHelp": "Send us a mail", "Subject": "Hello", "BodyString": "",
                   "SubjectOn": True, "BodyOn": False}, f)
PY
XDG_CONFIG_HOME=$home xvfb-run -a -s "-screen 0 900x700x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 50); do
    win=$(xdotool search --sync --onlyvisible --name "^Obrelix Studio$" 2>/dev/null | head -1) && break
    sleep 0.2
  done
  sleep 1
  xwd -silent -id "$win" -frame | xwdtopnm 2>/dev/null | pnmtopng > "$2"
  xdotool windowfocus --sync "$win"
  xdotool key --clearmodifiers ctrl+shift+i
  about=$(timeout 10 xdotool search --sync --onlyvisible --name "^About$" | head -1)
  sleep 1
  xwd -silent -id "$about" -frame | xwdtopnm 2>/dev/null | pnmtopng > "$3"
  kill "$pid"
' _ "$build/obrelix" "$out" "$about_out"
echo "Saved $out and $about_out"
