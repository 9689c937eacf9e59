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

# save_area FILE X Y W H [COLOURS]: that part of the screen, with its colours reduced to COLOURS
# (default 64) so that a picture of a window stays a few tens of KB.
save_area() {
  settle
  xwd -root -silent | convert xwd:- -crop "$4x$5+$2+$3" +repage -dither None -colors "${6:-64}" "png8:$1"
  echo "Saved $1 ($(du -k "$1" | cut -f1) KB)"
}

# save_window FILE NAME [COLOURS]: the top-level window of that name, as save_area.
save_window() {
  local id geometry
  id=$(xwininfo -root -tree | grep "\"$2\"" | head -n 1 | awk '{print $1}')
  geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                      /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  # shellcheck disable=SC2086
  save_area "$1" $geometry "${3:-}"
}

press() {
  "$gui_lib/gui-drive" press "$1"
}

type_into() {
  "$gui_lib/gui-drive" type "$1" "$2"
}
