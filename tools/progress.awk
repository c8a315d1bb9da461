# Folds ninja's and ctest's line a step into one progress line; everything else (compiler
# errors, a failed test with its output, ctest's summary) is printed in full.
# -v tty=1 when the output is a terminal; otherwise the progress is not printed at all.
function progress(text) {
  if (tty) { printf "\r\033[K%s", substr(text, 1, 100); shown = 1 }
}
function say(line) {
  if (shown) { printf "\r\033[K"; shown = 0 }
  print line
}
# ninja: "[12/201] Building CXX object ..."
/^\[[0-9]+\/[0-9]+\] / { progress($0); next }
# ctest: "Start 12: Name", then "12/1200 Test #12: Name ....   Passed 0.01 sec"
/^ *Start +[0-9]+: / { next }
/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: / {
  failed = $0 !~ /Passed +[0-9.]+ sec$/
  if (!failed) { name = $0; sub(/ \.\.\..*/, "", name); sub(/Test +#[0-9]+: /, "", name); sub(/^ +/, "", name); progress(name); next }
  say($0)
  next
}
/^Test project / { next }
{ say($0) }
END { if (shown) printf "\r\033[K" }
