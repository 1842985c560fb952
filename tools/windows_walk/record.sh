# What one step leaves on the screen, seen from the X side the same way for both builds:
# the program's windows, each with its title, the size of its own X window (what the
# program draws: for the main window its menu bar and client area), the frame that the
# window manager puts around it, its place relative to the main window, and which of
# them holds the focus. Rows go to SIDE/record.tsv as: step, item, value.

dialog_titles=("Помощь" "Об авторе..." "О программе...")

# The main window is the first window that the window manager manages.
find_main_window() {
  wait_until managed_windows_present
  main_window=$(printf '0x%x' "$(managed_windows | head -n 1)")
}

managed_windows_present() {
  [ -n "$(managed_windows)" ]
}

managed_windows() {
  xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' || true
}

# Mapped windows that bypass the window manager (menus), except the manager's own.
popup_windows() {
  local window info
  for window in $(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*'); do
    info=$(xwininfo -id "$window")
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    grep -q 'Override Redirect State: yes' <<<"$info" || continue
    [ "$(window_title "$window")" = "Openbox" ] && continue
    echo "$window"
  done
}

window_title() {
  xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# x y width height of a window's own X window, on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print x, y, w, h }'
}

frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ' '
}

is_popup() {
  grep -q 'Override Redirect State: yes' < <(xwininfo -id "$1")
}

# What a window is: the main window, a menu (a window that bypasses the manager), the
# picture window (no frame), one of the three dialogs by its caption, or a message box
# (any other framed window).
window_kind() {
  local window=$1 title extents dialog
  [ "$window" = "$main_window" ] && { echo main; return; }
  is_popup "$window" && { echo menu; return; }
  extents=$(frame_extents "$window")
  if [ -z "$extents" ] || [ "$extents" = "0,0,0,0" ]; then
    echo picture
    return
  fi
  title=$(window_title "$window")
  for dialog in "${dialog_titles[@]}"; do
    [ "$title" = "$dialog" ] && { echo "dialog «$title»"; return; }
  done
  echo box
}

# The state's rows (item TAB value), read once.
state_rows() {
  local window kind kinds=() focus main_x main_y main_w main_h x y w h
  read -r main_x main_y main_w main_h < <(window_geometry "$main_window")
  focus=$(printf '0x%x' "$(xdotool getwindowfocus)")
  local focus_kind=none
  for window in $(managed_windows) $(popup_windows); do
    window=$(printf '0x%x' "$window")
    kind=$(window_kind "$window")
    kinds+=("$kind")
    [ "$window" = "$focus" ] && focus_kind=$kind
    read -r x y w h < <(window_geometry "$window")
    printf '%s\t%s\n' "$kind title" "\"$(window_title "$window")\""
    printf '%s\t%s\n' "$kind size" "${w}x${h}"
    [ "$kind" = main ] || printf '%s\t%s\n' "$kind at" "$(printf '%+d%+d' $((x - main_x)) $((y - main_y)))"
    [ "$kind" = menu ] || printf '%s\t%s\n' "$kind frame" "$(frame_extents "$window")"
  done
  printf '%s\t%s\n' windows "${kinds[*]}"
  printf '%s\t%s\n' focus "$focus_kind"
}

# True once two reads of the state agree: the window manager has framed and placed what
# the step showed, and the focus has settled.
state_settled() {
  settled_rows=$(state_rows)
  [ "$settled_rows" = "$(state_rows)" ]
}

# Records the state after the step just taken, and its screenshot.
record() {
  step_name=$1
  step_number=$((step_number + 1))
  wait_until state_settled
  import -window root "$side_dir/$(printf '%02d' "$step_number")_$step_name.png"
  sed "s/^/$step_name\t/" <<<"$settled_rows" >>"$side_dir/record.tsv"
}
