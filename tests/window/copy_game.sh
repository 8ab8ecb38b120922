# Sourced by the window scripts. copy_game <built folder> <folder>: the executable and Files/ as the
# build made them, without what a game played from the build folder leaves there (settings, log,
# results, crash marker, screenshots), so a script never starts from someone's last session. Files
# the script already put into the folder stay.
copy_game() {
  local staging
  staging=$(mktemp -d)
  cp -r "$1/Files" "$staging/"
  rm -f "$staging/Files/Setup.ini" "$staging/Files/Debug.txt" "$staging/Files/234/scores.dat" \
    "$staging/Files/234/crash.dat" "$staging"/Files/*.png
  cp -r "$1/zibbo" "$staging/Files" "$2/"
  rm -rf "$staging"
}
