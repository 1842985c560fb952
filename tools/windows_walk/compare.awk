# Prints the walk's two records step by step, side by side, and marks every row: "same",
# "named" (a difference that the README's table of differences names) or "DIFFERENT".
# Input files: the README, our record, the platform's record (step TAB item TAB value).
# A README row names a difference by step ("every step" for all), item and both values.

function trim(text) {
  gsub(/^[ \t]+|[ \t]+$/, "", text)
  gsub(/`/, "", text)
  return text
}

FILENAME == ARGV[1] {
  if ($0 ~ /^## /) in_table = ($0 ~ /^## Windows/)
  if (in_table && $0 ~ /^### /) in_table = ($0 ~ /^### Differences/) ? 2 : 1
  if (in_table == 2 && $0 ~ /^\|/ && $0 !~ /^\| *-/ && $0 !~ /^\| *Step *\|/) {
    split($0, cell, "|")
    named[trim(cell[2]) SUBSEP trim(cell[3]) SUBSEP trim(cell[4]) SUBSEP trim(cell[5])] = 1
  }
  next
}

{
  side = (FILENAME == ARGV[2]) ? "ours" : "platform"
  if (!($1 in step_seen)) { step_seen[$1] = 1; steps[++step_count] = $1 }
  key = $1 SUBSEP $2
  if (!(key in item_seen)) { item_seen[key] = 1; items[$1, ++item_count[$1]] = $2 }
  value[side, key] = $3
}

function is_named(step, item, ours, platform) {
  return ((step SUBSEP item SUBSEP ours SUBSEP platform) in named) ||
         (("every step" SUBSEP item SUBSEP ours SUBSEP platform) in named)
}

END {
  format = "%-16s %-24s %-40s %-40s %s\n"
  printf format, "step", "item", "ours", "platform", ""
  for (s = 1; s <= step_count; s++) {
    step = steps[s]
    for (i = 1; i <= item_count[step]; i++) {
      item = items[step, i]
      key = step SUBSEP item
      ours = ((("ours", key) in value) ? value["ours", key] : "(none)")
      platform = ((("platform", key) in value) ? value["platform", key] : "(none)")
      if (ours == platform) verdict = "same"
      else if (is_named(step, item, ours, platform)) { verdict = "named"; named_count++ }
      else { verdict = "DIFFERENT"; different++ }
      printf format, step, item, ours, platform, verdict
    }
  }
  if (different > 0)
    printf "FAILED: %d difference(s) that the README's table of differences does not name\n", different
  else
    printf "The builds agree except for %d difference(s) that the README names.\n", named_count + 0
}
