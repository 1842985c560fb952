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
  wait_until kind_present "dialog «Помощь»"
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
  wait_until kind_present "dialog «Об авторе...»"
  record about_author
  xdotool key Escape
  wait_until kind_absent "dialog «Об авторе...»"
  choose_help_item 3
  wait_until kind_present "dialog «О программе...»"
  record about_program
  xdotool key Escape
  wait_until kind_absent "dialog «О программе...»"

  click 150 227 # choice 5 of task 1
  press_ok 1 2
  record task_2
  click 147 230 # the answer field
  xdotool type "и"
  press_ok 2 3
  record task_3
  click 150 207 # the fourth word of task 3
  press_ok 3 4
  record task_4
  click 147 230
  xdotool type "39"
  press_ok 4 5
  record task_5

  local answered
  for ((answered = 5; answered <= 40; answered++)); do
    press_ok "$answered" "$((answered + 1))"
  done
  record result

  xdotool key alt+x
}
