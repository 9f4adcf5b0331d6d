#!/usr/bin/env bash
# Fails when a layer reaches up: the engine into the game or the desktop program, the game into SDL / GL,
# or a folder of Classes/ into a higher one (frame/ with myad/ < data/ < game/ < level/ home/ battle/ shop/)
# outside the seams listed in tools/layer_seams.txt.
set -u
cd "$(dirname "$0")/.."
bad=0
if grep -rn -E '#include *"(Classes|desktop|frame|myad|data|game|level|home|battle|shop)/' engine; then
  echo "check_layers: engine/ must not include game or desktop headers"; bad=1
fi
if [ -d Classes ] && grep -rn -E '#include *[<"](SDL|GLES|GL/|EGL)' Classes; then
  echo "check_layers: Classes/ must not include SDL or GL headers"; bad=1
fi
if grep -rn -E '#include *"\.\./' engine Classes desktop tools tests 2>/dev/null; then
  echo "check_layers: includes start from a root, never with .."; bad=1
fi
if [ -d Classes ] && grep -rn -E '#include *"desktop/' Classes; then
  echo "check_layers: Classes/ must not include the desktop program"; bad=1
fi

# The layer of a Classes/ folder; empty for a folder outside the layering.
rank() {
  case "$1" in
    frame | myad) echo 0 ;;
    data) echo 1 ;;
    game) echo 2 ;;
    level | home | battle | shop) echo 3 ;;
    *) echo "" ;;
  esac
}

seams=tools/layer_seams.txt
declare -A allowed=()
declare -A used=()
if [ -f "$seams" ]; then
  while read -r file header _; do
    case "$file" in '' | '#'*) continue ;; esac
    allowed["$file $header"]=1
  done <"$seams"
fi

if [ -d Classes ]; then
  while IFS= read -r line; do
    file=${line%%:*}
    header=$(sed -E 's/.*#include *"([^"]+)".*/\1/' <<<"$line")
    from=${file#Classes/}
    from=${from%%/*}
    to=${header%%/*}
    rf=$(rank "$from")
    rt=$(rank "$to")
    [ -z "$rf" ] || [ -z "$rt" ] && continue
    [ "$rt" -le "$rf" ] && continue
    if [ -n "${allowed["$file $header"]:-}" ]; then
      used["$file $header"]=1
      continue
    fi
    echo "$line"
    echo "check_layers: Classes/$from/ must not include $to/ (list a seam in $seams if it is one)"
    bad=1
  done < <(grep -rn -E '^ *# *include *"[a-z]+/' Classes)
fi
for key in "${!allowed[@]}"; do
  if [ -z "${used[$key]:-}" ]; then
    echo "check_layers: stale seam in $seams: $key (no such include any more)"; bad=1
  fi
done

[ $bad -eq 0 ] && echo "check_layers: ok"
exit $bad
