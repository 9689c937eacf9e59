# Shared by the scripts that take pictures of the programs (scripts/screenshots,
# scripts/guide-pictures); sourced, not run. The programs run on a virtual screen of 1366 x 768
# (Xvfb) and are driven through the desktop's accessibility interface by scripts/lib/gui-drive.

gui_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Runs the calling script again on a screen of its own (-a: the first free display), with a session
# bus for the accessibility interface; both end with that run. The script is called as
# SCRIPT --inside ARGS....
gui_enter_screen() {
  exec xvfb-run -a -s "-screen 0 1366x768x24" dbus-run-session -- "$0" --inside "$@"
}

# Inside the screen: settings of the programs go under DEMO_DIR/config, so the pictures show a first
# run and the user's own settings stay untouched; the accessibility bus is started, which must
# happen before a program starts or the program never joins it.
gui_prepare() {
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  export XDG_CONFIG_HOME="$1/config"
  mkdir -p "$XDG_CONFIG_HOME"
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi; Atspi.get_desktop(0)'
}

# Waits for a top-level window of that name, up to a minute.
wait_for_window() {
  for _ in $(seq 600); do
    if xwininfo -root -tree | grep -q "\"$1"; then
      return 0
    fi
    sleep 0.1
  done
  echo "No window \"$1\" appeared." >&2
  return 1
}

# Lets the last paints reach the screen.
settle() {
  sleep "${1:-2}"
}

save_screen() {
  settle
  xwd -root -silent | convert xwd:- "png:$1"
  echo "Saved $1"
}

# save_area FILE X Y W H: that part of the screen, with its colours reduced to $GUI_COLOURS (64
# unless set) so that a picture of a window stays a few tens of KB.
save_area() {
  settle
  xwd -root -silent | convert xwd:- -crop "$4x$5+$2+$3" +repage -dither None -colors "${GUI_COLOURS:-64}" -strip "png8:$1"
  echo "Saved $1 ($(du -k "$1" | cut -f1) KB)"
}

# The X window id of the top-level window of that name; Qt's 1 x 1 group leader of the same name
# has no class ("...": ()) and is passed over.
window_id() {
  xwininfo -root -tree | { grep -E "^ *0x[0-9a-f]+ \"$1\": \(\"" || true; } | head -n 1 | awk '{print $1}'
}

# Moves the top-level window of that name off the screen once it is shown (up to 5 seconds).
park_window() {
  local id=""
  for _ in $(seq 50); do
    id=$(window_id "$1")
    [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -n "$id" ]; then
    "$gui_lib/gui-drive" move "$id" 3000 0
  fi
}

# save_window FILE NAME...: the smallest part of the screen that holds the top-level windows of
# those names (a program's main window and its tool windows), as save_area.
save_window() {
  local file=$1 name id geometry x y r b left=99999 top=99999 right=0 bottom=0
  shift
  for name in "$@"; do
    id=$(window_id "$name")
    if [ -z "$id" ]; then
      echo "No window \"$name\" to save." >&2
      return 1
    fi
    geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, x + w, y + h}')
    read -r x y r b <<<"$geometry"
    left=$((x < left ? x : left))
    top=$((y < top ? y : top))
    right=$((r > right ? r : right))
    bottom=$((b > bottom ? b : bottom))
  done
  save_area "$file" "$left" "$top" $((right - left)) $((bottom - top))
}

press() {
  "$gui_lib/gui-drive" press "$1"
}

type_into() {
  "$gui_lib/gui-drive" type "$1" "$2"
}
