# The steps of the walk. Places are in the main window's own X window, whose menu bar is
# MenuBar pixels high on both builds; controls are where the program puts them in its
# client area.

MenuBar=19

click() {
  xdotool mousemove --window "$main_window" "$1" "$(($2 + MenuBar))" click 1
}

click_menu_bar() {
  xdotool mousemove --window "$main_window" "$1" 9 click 1
}

main_title_is() {
  [ "$(window_title "$main_window")" = "$1" ]
}

kind_present() {
  local window
  for window in $(managed_windows) $(popup_windows); do
    [ "$(window_kind "$(printf '0x%x' "$window")")" = "$1" ] && return 0
  done
  return 1
}

kind_absent() {
  ! kind_present "$1"
}

focused_kind_is() {
  [ "$(window_kind "$(printf '0x%x' "$(xdotool getwindowfocus)")")" = "$1" ]
}

# A dialog has opened once it is shown and holds the focus; under load the focus may come a
# little after the window.
dialog_has_focus() {
  kind_present "$1" && focused_kind_is "$1"
}

# The window manager may have given the focus to the main window on a click there.
focus_help() {
  local help
  for help in $(managed_windows); do
    help=$(printf '0x%x' "$help")
    [ "$(window_kind "$help")" = "dialog «Помощь»" ] && xdotool windowactivate "$help"
  done
  wait_until focused_kind_is "dialog «Помощь»"
}

# A Qt menu takes the keys once it holds the keyboard's grab; Wine's menus take them
# through the queue of the window that has the focus, so for them the menu shown is enough.
menu_takes_keys() {
  kind_present menu && { [ "$side" = platform ] || "$keyboard_grabbed"; }
}

# Item ITEM (counted from 1) of the help menu.
choose_help_item() {
  click_menu_bar 70
  wait_until menu_takes_keys
  local k
  for ((k = 0; k < $1; k++)); do xdotool key Down; done
  xdotool key Return
  # A pointer left resting on the bar lights the item under it, and Qt's bar follows it when
  # a drop-down opens there from the keyboard; the walk's keyboard steps start with it away.
  xdotool mousemove --window "$main_window" 150 $((60 + MenuBar))
}

menu_of_size() {
  local window
  for window in $(popup_windows); do
    [ "$(window_kind "$(printf '0x%x' "$window")")" = menu ] || continue
    read -r _ _ w h < <(window_geometry "$window")
    [ "${w}x${h}" = "$1" ] && return 0
  done
  return 1
}

# Esc closes the drop-down, a second Esc leaves the bar.
leave_menu() {
  xdotool key Escape Escape
  wait_until kind_absent menu
}

# Opens a menu by KEYS..., again after two Esc that leave the bar when the menu does not
# come: under load both builds may lose keys that come just as a window is closing or the
# bar is being left.
open_menu_by() {
  local attempt
  for attempt in 1 2 3; do
    xdotool key "$@"
    succeeds_within 15 menu_takes_keys && return 0
    echo "$side_dir: no menu after $* (attempt $attempt)" >&2
    xdotool key Escape Escape
  done
  wait_until menu_takes_keys
}

# The menu bar from the keyboard. Each step ends on something that shows: a menu that
# opens, a dialog that only the item that the keys lead to opens.
menu_keys() {
  wait_until focused_kind_is main
  open_menu_by F10 Down
  record f10_down
  # Esc closes the drop-down and leaves the bar selected, so that ↓ opens it again.
  xdotool key Escape
  wait_until kind_absent menu
  xdotool key Down
  wait_until menu_takes_keys
  record esc_keeps_the_bar
  leave_menu

  # Alt+С opens Справка on its first item: ↓ Enter is the second.
  open_menu_by alt+Cyrillic_es
  xdotool key Down Return
  wait_until dialog_has_focus "dialog «Об авторе...»"
  record alt_letter_down_enter
  xdotool key Escape
  wait_until kind_absent "dialog «Об авторе...»"
  wait_until focused_kind_is main

  # F1 in an open menu does nothing; → moves on to Справка on its first item.
  open_menu_by F10 Down
  xdotool key F1 Right Down Return
  wait_until dialog_has_focus "dialog «Об авторе...»"
  record f1_in_menu_right_down_enter
  xdotool key Escape
  wait_until kind_absent "dialog «Об авторе...»"
}

clipboard_is_not() {
  [ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]
}

field_copied() {
  xdotool key End shift+Home ctrl+c
  clipboard_is_not "$1"
}

# Copies the answer field's text (End, Shift+Home, Ctrl+C), again until the copy arrives, and
# records it with invisible characters shown (^? for 0x7F); End then leaves the caret at
# the end, with nothing chosen. The field must not be empty.
record_field() {
  local marker="(nothing copied)"
  printf '%s' "$marker" | xclip -selection clipboard
  wait_until field_copied "$marker"
  step_name=$1
  printf '%s\t%s\t%s\n' "$1" "field" "\"$(xclip -o -selection clipboard | cat -v)\"" >>"$side_dir/record.tsv"
  xdotool key End
}

# Every key of the classic edit control, in the answer field of task 4, which has the focus
# and holds "339"; it is left holding "39", the key.
edit_keys() {
  xdotool key Home Delete
  record_field delete
  xdotool key BackSpace
  record_field backspace
  xdotool type "9"
  xdotool key Home shift+Right
  printf '%s' "(nothing cut)" | xclip -selection clipboard
  xdotool key ctrl+x
  wait_until clipboard_is_not "(nothing cut)"
  record_field cut
  xdotool key ctrl+v
  record_field paste
  xdotool key ctrl+z
  record_field undo
  # The control keeps one edit: a second undo takes back the first, a third the second.
  xdotool key ctrl+z
  record_field undo_undone
  xdotool key ctrl+z
  record_field undo_again
  xdotool key ctrl+BackSpace
  xdotool type "3"
  record_field ctrl_backspace
  xdotool key ctrl+a
  xdotool type "5"
  record_field ctrl_a
  xdotool key End shift+Home
  xdotool type "39"
  record_field typed_over_a_selection
}

# OK on the task shown; ANSWERED is how many tasks are answered after it.
press_ok() {
  click 150 318
  if [ "$1" -eq 40 ]; then
    wait_until main_title_is Vantrel
  else
    local next=$2
    wait_until main_title_is "IQ: Задание $next из 40   (осталось $((40 - $1)))"
  fi
}

run_steps() {
  step_number=0
  : >"$side_dir/record.tsv"
  find_main_window
  wait_until main_title_is Vantrel
  record start

  click 145 155 # the start picture
  wait_until main_title_is "IQ: Задание 1 из 40   (осталось 40)"
  wait_until kind_present picture
  record task_1

  xdotool key F1
  wait_until dialog_has_focus "dialog «Помощь»"
  record help
  xdotool key Escape
  wait_until kind_absent "dialog «Помощь»"
  record help_closed

  # While the help is open, the main window's menu bar must not open. The program handles
  # its input in order, so the Esc that closes the help comes after the click; a menu that
  # the click had opened would have taken the Esc, and the help would stay.
  xdotool key F1
  wait_until kind_present "dialog «Помощь»"
  click_menu_bar 22
  focus_help
  xdotool key Escape
  wait_until kind_absent "dialog «Помощь»"
  record menu_under_help

  xdotool key alt+x
  wait_until kind_present box
  record exit_question
  xdotool key Return # Cancel is the default
  wait_until kind_absent box
  record exit_cancelled

  choose_help_item 2
  wait_until dialog_has_focus "dialog «Об авторе...»"
  record about_author
  xdotool key Escape
  wait_until kind_absent "dialog «Об авторе...»"
  choose_help_item 3
  wait_until dialog_has_focus "dialog «О программе...»"
  record about_program
  xdotool key Escape
  wait_until kind_absent "dialog «О программе...»"
  menu_keys

  click 150 227 # choice 5 of task 1
  press_ok 1 2
  record task_2
  # Typing is in digits only: Wine types no Cyrillic letter that xdotool takes from the
  # second layout. Closed, the help leaves the focus on the main window, so that the digit
  # typed then is lost.
  click 147 230 # the answer field
  xdotool type "5"
  xdotool key F1
  wait_until dialog_has_focus "dialog «Помощь»"
  xdotool key Escape
  wait_until kind_absent "dialog «Помощь»"
  record help_closed_on_a_field
  xdotool type "6"
  click 147 230
  record_field after_help
  press_ok 2 3
  record task_3
  click 150 207 # the fourth word of task 3
  press_ok 3 4
  record task_4
  click 147 230
  xdotool type "339"
  edit_keys
  press_ok 4 5
  record task_5

  local answered
  for ((answered = 5; answered <= 40; answered++)); do
    press_ok "$answered" "$((answered + 1))"
  done
  record result

  xdotool key alt+x
}
