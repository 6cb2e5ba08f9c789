#!/usr/bin/env bash
# Starts the program on a private X server and saves a picture of its main window
# (default docs/main-window.png).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OBRELIX_BUILD_DIR:-$root/build}
out=${1:-$root/docs/main-window.png}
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
  kill "$pid"
' _ "$build/obrelix" "$out"
echo "Saved $out"
