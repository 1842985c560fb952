# Shared by the scripts that wait for a state of the system (a window shown, a file
# written, a program gone): source it, then
#   wait_for SECONDS DESCRIPTION COMMAND...
# runs COMMAND until it succeeds, for at most SECONDS, and fails saying what it waited
# for. COMMAND's output passes through, so a command that finds something should print
# it only when it succeeds; it may also retry an action that can be lost with its read.
wait_for() {
  local seconds=$1 description=$2
  shift 2
  # SECONDS counts whole seconds, so one more keeps the bound from falling short.
  local deadline=$((SECONDS + seconds + 1))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "timed out after $seconds s waiting for $description" >&2
      return 1
    fi
    sleep 0.1
  done
}
