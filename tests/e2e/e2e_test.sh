#!/usr/bin/env bash
# Starts the real program on a private X server, types an address and a link text, opens the
# about window with Ctrl+Shift+I, quits with Ctrl+Shift+Q and checks that both texts reached the
# preferences file.
# Usage: e2e_test.sh path/to/obrelix
set -euo pipefail

program=$(realpath "$1")
address='jane.doe+e2e@example.org'
link_text='Write to Jane'

work=$(mktemp -d)
xvfb_pid=''
app_pid=''
cleanup() {
    set +e
    [[ -n "$app_pid" ]] && kill -9 "$app_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s "$work/app.log" ]] && { echo "--- program output:" >&2; cat "$work/app.log" >&2; }
    exit 1
}

# Xvfb picks a free display itself and writes its number to fd 3, so parallel runs never clash.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb gave no display number"

export DISPLAY=":$(head -1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Obrelix Studio$' | head -1) ||
    fail "the main window did not show within 30 s"
# No window manager runs here: give the window the keyboard focus directly.
xdotool windowfocus --sync "$window"

# The e-mail field has the focus at start; Tab moves on to the link text.
xdotool type --delay 20 "$address"
xdotool key Tab
xdotool type --delay 20 "$link_text"

xdotool key --clearmodifiers ctrl+shift+i
timeout 10 xdotool search --sync --onlyvisible --name '^About$' >/dev/null ||
    fail "Ctrl+Shift+I showed no window titled \"About\" within 10 s"
xdotool windowfocus --sync "$window"

xdotool key --clearmodifiers ctrl+shift+q

for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not quit within 20 s of Ctrl+Shift+Q"
status=0
wait "$app_pid" || status=$?
app_pid=''
[[ $status -eq 0 ]] || fail "the program exited with status $status"

plist="$XDG_CONFIG_HOME/Obrelix/Preferences.plist"
[[ -f "$plist" ]] || fail "no $plist after quitting"
python3 - "$plist" "$address" "$link_text" <<'PY' || fail "the preferences file does not hold the typed values"
import plistlib, sys
path, address, link_text = sys.argv[1:]
with open(path, "rb") as f:
    prefs = plistlib.load(f)
expected = {"EmailAddress": address, "LinkText": link_text}
wrong = {k: prefs.get(k) for k, v in expected.items() if prefs.get(k) != v}
if wrong:
    print(f"expected {expected}, found {wrong}", file=sys.stderr)
    sys.exit(1)
PY
echo "PASS"
