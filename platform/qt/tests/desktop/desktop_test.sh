#!/usr/bin/env bash
# desktop_test.sh BINDIR OUTDIR SCENARIO
# Drives the real programs on a real X display (Xvfb) with a window manager
# (openbox), the way a user would, with xdotool, and checks what the X server
# says about the windows: which are shown, their stacking order, which has the
# focus, where they are. What the offscreen script mode cannot see.
# Exits 77 (skipped) when the X tools are not installed.
set -u
bindir=$1 outdir=$2 scenario=$3

if [ "${DESKTOP_TEST_INSIDE:-}" != 1 ]; then
  for tool in xvfb-run Xvfb xdotool xprop xwininfo openbox; do
    if ! command -v "$tool" > /dev/null; then
      echo "skipped: $tool is not installed (make deps installs the X test tools)"
      exit 77
    fi
  done
  mkdir -p "$outdir"
  export DESKTOP_TEST_INSIDE=1
  # Fresh server per scenario; the CTest resource lock keeps them one at a time.
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi

work=$(mktemp -d /tmp/desk.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2> /dev/null; done
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1

# Says what is wrong, which windows are where, and keeps a picture of the
# screen. Also called inside $(...): everything goes to stderr.
fail() {
  {
    echo "FAILED: $*"
    windows
    if command -v import > /dev/null && import -window root "$outdir/$scenario.png" 2> /dev/null; then
      echo "screen: $outdir/$scenario.png"
    fi
  } >&2
  exit 1
}

# Polls a condition: a loaded machine may take seconds to map a window.
wait_until() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.2
  done
}

# The shown window whose title is exactly $1 (decimal id), or nothing.
win() { xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -1; }
shown() { [ -n "$(win "$1")" ]; }
gone() { [ -z "$(win "$1")" ]; }
need() { wait_until 60 shown "$1" || fail "window '$1' did not appear"; win "$1"; }

# Managed windows, bottom to top, as decimal ids.
stacking() {
  local ids
  ids=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/^.*# //p' | tr ',' ' ')
  for h in $ids; do printf '%d\n' "$h"; done
}
level() { stacking | grep -n "^$1\$" | cut -d: -f1; }
active() { printf '%d\n' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/^.*# //p' | cut -d, -f1)"; }
is_active() { [ "$(active)" = "$1" ]; }
viewable() { xwininfo -id "$1" 2> /dev/null | grep -q 'Map State: IsViewable'; }

# Geometry on the screen: X Y W H.
rect() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  echo "$X $Y $WIDTH $HEIGHT"
}
overlap() {
  local a b
  read -r -a a <<< "$(rect "$1")"
  read -r -a b <<< "$(rect "$2")"
  [ $((a[0])) -lt $((b[0] + b[2])) ] && [ $((b[0])) -lt $((a[0] + a[2])) ] &&
    [ $((a[1])) -lt $((b[1] + b[3])) ] && [ $((b[1])) -lt $((a[1] + a[3])) ]
}

# In front: shown, and no window above it in the stacking order covers any of it.
in_front() {
  local w=$1 mine o
  viewable "$w" || return 1
  mine=$(level "$w")
  [ -n "$mine" ] || return 1
  for o in $(stacking | tail -n +$((mine + 1))); do
    viewable "$o" && overlap "$o" "$w" && return 1
  done
  return 0
}
expect_in_front() { wait_until 20 in_front "$1" || fail "$2"; }
expect_active() { wait_until 20 is_active "$1" || fail "$2"; }

windows() {
  echo "windows, bottom to top (active: $(active)):"
  for w in $(stacking); do
    viewable "$w" && echo "  $w '$(xdotool getwindowname "$w")' at $(rect "$w")"
  done
}

start() {
  "$bindir/$1" "${@:2}" > "$work/$1.log" 2>&1 &
  pids+=($!)
}

focus() {
  xdotool windowactivate --sync "$1" > /dev/null 2>&1
  wait_until 20 is_active "$1" || fail "window $1 cannot be activated"
  sleep 0.3
}

# Chooses a menu item with the keyboard the way every desktop allows: Alt
# selects the menu bar, arrows move. $2: menu-bar position (0 = first); the
# rest: D opens the menu (first item), then moves down; R opens a submenu.
menu() {
  local w=$1 across=$2
  shift 2
  focus "$w"
  xdotool key --clearmodifiers alt
  sleep 0.3
  for ((i = 0; i < across; ++i)); do xdotool key Right; done
  for k in "$@"; do
    case $k in
      D) xdotool key Down ;;
      R) xdotool key Right ;;
    esac
    sleep 0.15
  done
  xdotool key Return
}

# Help > the item N places down (0 = first), through Help's Alt mnemonic:
# Help keeps its H whatever menus come before it.
help_menu() {
  focus "$1"
  xdotool key --clearmodifiers alt+h
  sleep 0.3
  for ((i = 0; i < $2; ++i)); do xdotool key Down; sleep 0.15; done
  xdotool key Return
}

# Presses at a point of a window's client area (below any menu bar: $4).
press() { xdotool mousemove --window "$1" "$2" $(($3 + ${4:-0})) click 1; }

menu_height() {
  local r
  read -r -a r <<< "$(rect "$1")"
  echo $((r[3] - $2))
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
# A window manager that has not come up on a loaded machine is started once more.
for attempt in 1 2; do
  openbox > "$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_until 30 wm_ready && break
  [ "$attempt" = 2 ] && fail "the window manager did not start"
  kill "${pids[-1]}" 2> /dev/null
done

# ------------------------------------------------------------------ scenarios

# Starts WAVEBENCH and leaves its title screen: m is the main window.
wavebench_continue() {
  start wavebench
  m=$(need WAVEBENCH) || exit 1
  focus "$m"
  press "$m" 277 419 "$(menu_height "$m" 445)"
  # The working screen is maximised.
  wait_until 20 bash -c "xprop -id $m _NET_WM_STATE | grep -q MAXIMIZED" || fail "WAVEBENCH was not maximised"
}

case $scenario in
  parameters_after_messages)
    # Check shows a correction, then "Parameters OK"; after both are
    # answered with Enter the parameter window is still in front, focused.
    wavebench_continue
    # The Spectral Data list out of the way (Configure > Spectral Data List > Hide).
    need "Spectral Data" > /dev/null || exit 1
    menu "$m" 0 D D D R D
    wait_until 20 gone "Spectral Data" || fail "Spectral Data did not hide"
    menu "$m" 1 D D R R
    r=$(need "Ricker Spectrum Parameters") || exit 1
    focus "$r"
    press "$r" 125 227
    for text in "Please enter a Descriptive Title: default is entered meantime" "Parameters OK"; do
      wait_until 20 bash -c "xdotool search --onlyvisible --name '^WAVEBENCH\$' | wc -l | grep -q 2" ||
        fail "no message box for '$text'"
      box=$(xdotool search --onlyvisible --name '^WAVEBENCH$' | grep -v "^$m\$" | head -1)
      expect_active "$box" "the message box '$text' does not have the focus"
      xdotool key Return
      wait_until 20 bash -c "! xwininfo -id $box 2> /dev/null | grep -q IsViewable" ||
        fail "Enter did not close the message box '$text'"
    done
    wait_until 20 bash -c "xdotool search --onlyvisible --name '^WAVEBENCH\$' | wc -l | grep -q '^1$'" ||
      fail "a message box stayed open"
    expect_in_front "$r" "the parameter window went behind the main window"
    expect_active "$r" "the parameter window lost the focus"
    ;;

  print_dialog_in_front)
    # Help > Quick Start, Help > Manual, then the Manual's Print: the print
    # dialog opens in front of everything, with the focus.
    start plotwin
    m=$(need PLOTWIN) || exit 1
    help_menu "$m" 0
    need "Quick Start" > /dev/null || exit 1
    help_menu "$m" 1
    man=$(need Manual) || exit 1
    menu "$man" 0
    p=$(need Print) || exit 1
    expect_in_front "$p" "the print dialog is hidden behind another window"
    expect_active "$p" "the print dialog does not have the focus"
    xdotool key Escape
    wait_until 20 gone Print || fail "the print dialog did not close"
    ;;

  spectral_list_beside_dialogs)
    # The Spectral Data list opens at the screen's right edge; the dialogs
    # open where it does not cover them.
    wavebench_continue
    menu "$m" 0 D D D R
    s=$(need "Spectral Data") || exit 1
    read -r -a sr <<< "$(rect "$s")"
    [ $((sr[0] + sr[2])) -ge 1270 ] || fail "Spectral Data is not at the screen's right edge"
    menu "$m" 0 D
    d=$(need "Set Data Path") || exit 1
    expect_in_front "$d" "the Set Data Path box is covered"
    overlap "$s" "$d" && fail "Spectral Data covers the Set Data Path box"
    xdotool key Escape
    wait_until 20 gone "Set Data Path" || fail "Escape did not close Set Data Path"
    menu "$m" 1 D D R R
    r=$(need "Ricker Spectrum Parameters") || exit 1
    expect_in_front "$r" "the Ricker parameters are covered"
    overlap "$s" "$r" && fail "Spectral Data covers the Ricker parameters"
    ;;

  help_windows_reachable)
    # Help windows open beside the main window's menus, stay in front of the
    # maximised main window after a click on it, come forward when chosen
    # again, and About opens in front of the Manual.
    start geocast
    m=$(need GEOCAST) || exit 1
    help_menu "$m" 0
    q=$(need "QUICK START") || exit 1
    mr=($(rect "$m"))
    qr=($(rect "$q"))
    [ "${qr[1]}" -ge $((mr[1] + 18)) ] || [ $((qr[0] + qr[2])) -le "${mr[0]}" ] ||
      [ "${qr[0]}" -ge $((mr[0] + mr[2])) ] || fail "QUICK START covers GEOCAST's menu bar"
    kill "${pids[-1]}"
    wait_until 20 gone GEOCAST

    wavebench_continue
    help_menu "$m" 1
    man=$(need Manual) || exit 1
    press "$m" 100 300
    sleep 0.5
    expect_in_front "$man" "a click on the main window hid the Manual"
    help_menu "$m" 2
    a=$(need "About Wavebench") || exit 1
    expect_in_front "$a" "About opened behind the Manual"
    ;;

  keyboard)
    # Alt mnemonics, F10, Enter and Escape.
    start plotwin
    m=$(need PLOTWIN) || exit 1
    focus "$m"
    xdotool key --clearmodifiers alt+h
    sleep 0.4
    xdotool key q
    q=$(need "Quick Start") || exit 1
    focus "$q"
    xdotool key Escape
    wait_until 20 gone "Quick Start" || fail "Escape did not close the Quick Start"
    focus "$m"
    xdotool key F10
    sleep 0.4
    xdotool key Down Return
    d=$(need "Set Data Path") || exit 1
    focus "$d"
    xdotool key Return
    wait_until 20 gone "Set Data Path" || fail "Enter did not press the Data Path's OK"
    # A window with a menu bar of its own takes its own Alt letters, even one
    # the main window's menu also has: the drawing window's Display Settings
    # against the main window's Display.
    kill "${pids[-1]}" 2> /dev/null
    wait_until 20 gone PLOTWIN || fail "PLOTWIN did not end"
    # From the short temporary folder: the project may lie deeper than the
    # data path's 79 characters allow.
    cp "$(dirname "$0")/../../../../data/plsection.sgy" "$work/"
    start plotwin "$work/plsection.sgy"
    m=$(need PLOTWIN) || exit 1
    # The opened file's messages answered until its header is shown and no
    # message is left: then the main window is the only one named PLOTWIN.
    messages() { xdotool search --onlyvisible --name '^PLOTWIN$' 2> /dev/null | wc -l; }
    opened() { shown "SEG-Y FILE HEADER" && [ "$(messages)" -le 1 ]; }
    for ((i = 0; i < 100; ++i)); do
      opened && break
      [ "$(messages)" -gt 1 ] && xdotool key Return
      sleep 0.3
    done
    opened || fail "plsection.sgy did not open"
    focus "$m"
    xdotool key --clearmodifiers alt+d
    s=$(need " SECTION plsection") || exit 1
    focus "$s"
    xdotool key --clearmodifiers alt+d
    need "Display settings" > /dev/null || fail "Alt+D in the drawing window did not open its Display Settings"
    ;;

  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac
echo "passed: $scenario"
