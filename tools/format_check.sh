#!/usr/bin/env bash
# Checks that every C++ source is formatted with the project's clang-format settings.
set -u
cd "$(dirname "$0")/.."
cf=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$cf" ]; then echo "format_check: clang-format not found"; exit 1; fi
files=$(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc' 2>/dev/null)
[ -z "$files" ] && { echo "format_check: no sources"; exit 0; }
bad=$(echo "$files" | xargs "$cf" --dry-run 2>&1 | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error)' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "format_check: these files need clang-format -i:"; echo "$bad"; exit 1
fi
echo "format_check: ok"
