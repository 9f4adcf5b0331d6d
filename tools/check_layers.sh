#!/usr/bin/env bash
# Fails when the engine reaches up into the game or the desktop program, or the game talks to SDL / GL.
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
[ $bad -eq 0 ] && echo "check_layers: ok"
exit $bad
