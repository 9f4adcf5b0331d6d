#!/usr/bin/env bash
# The desktop program started as a user starts it: bad flags, missing or unreadable assets, a relative asset
# folder, endless and deeply nested files, a second program on one data folder, and the default data folder.
# Each case gives the exit status wanted and a text the output must hold.
# usage: command_line_cases.sh TUNEFROST ASSETS WORKDIR
set -u
program=$(realpath "$1")
assets=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
# Never the real player folders, even when run by hand.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"
mkdir -p "$XDG_DATA_HOME"

failures=0
checked=0
# check NAME STATUS TEXT [ARGS...]: runs the program headless for a few frames on its own data folder.
check() {
    local name=$1 want=$2 text=$3
    shift 3
    local out status
    out=$("$program" "$@" 2>&1)
    status=$?
    checked=$((checked + 1))
    if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
        echo "FAIL $name: status $status (want $want), output without '$text':"
        tail -n 5 <<<"$out" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}
run() { echo "$work/data-$1"; }

# Bad flags: exit 2 with a message saying what is wrong.
check "size with trailing junk" 2 "--size wants WxH, not '432x768junk'" --size 432x768junk
check "negative seed" 2 "--seed wants a number from 0 to 4294967295, not '-5'" --seed -5
check "seed past 32 bits" 2 "--seed wants a number" --seed 4294967296
check "empty data folder" 2 "--data-dir needs a value, not an empty one" --data-dir ""
check "empty asset folder name" 2 "--assets needs a value, not an empty one" --assets ""
check "flag without its value" 2 "--frames needs a value" --frames
check "unknown flag" 2 "unknown option '--bogus'" --bogus
check "unknown screen" 2 "--screen knows no screen 'bogus'; it knows: " --screen bogus
check "screen without its name" 2 "--screen needs a value" --screen

# Every screen --help lists opens after loading (some 200 frames) in place of the home scene.
screens=$("$program" --help | sed -n '/--screen NAME/,/--demo/p' | sed -n 's/^                       \([^ ]\{1,\}\).*/\1/p')
checked=$((checked + 1))
if [ -z "$screens" ]; then
    echo "FAIL --help lists no screen for --screen"
    failures=$((failures + 1))
else
    echo "ok   --help lists the screens: $(echo $screens)"
fi
for screen in $screens; do
    check "screen $screen" 0 "on to the screen \"$screen\"" \
        --screen "$screen" --headless --frames 240 --data-dir "$(run "screen-$screen")"
done

# Assets that are not there: the folder is named and the program stops.
check "missing asset folder" 1 "the asset folder \"$work/nowhere/\" cannot be read" \
    --assets "$work/nowhere" --headless --frames 2 --data-dir "$(run missing)"
mkdir -p "$work/empty-assets"
check "no catalogue" 1 "the song catalogue \"data/song_list.csv\" under the asset folder \"$work/empty-assets/\"" \
    --assets "$work/empty-assets" --headless --frames 2 --data-dir "$(run empty)"

# A relative asset folder plays a song (the loading scene takes some 200 frames before it starts).
mkdir -p "$work/rel"
ln -sfn "$assets" "$work/rel/assets"
out=$(cd "$work/rel" && "$program" --assets assets --headless --frames 300 --play 2 --data-dir "$(run rel)" 2>&1)
status=$?
checked=$((checked + 1))
if [ "$status" -ne 0 ] || grep -qE "could not be started|not found" <<<"$out"; then
    echo "FAIL relative asset folder: status $status"
    grep -E "could not be started|not found" <<<"$out" | head -n 5 | sed 's/^/    /'
    failures=$((failures + 1))
else
    echo "ok   relative asset folder"
fi

# Endless and deeply nested inputs are refused with a log line; the program runs on.
check "endless host settings" 0 "is larger than 1048576 bytes" \
    --host /dev/zero --headless --frames 2 --data-dir "$(run zero)"
deep="$work/deep-assets"
mkdir -p "$deep/song"
for entry in "$assets"/*; do [ "$(basename "$entry")" = song ] || ln -s "$entry" "$deep/"; done
for entry in "$assets"/song/*; do ln -s "$entry" "$deep/song/"; done
song=$(awk -F, 'NR == 3 { print $3 }' "$assets/data/song_list.csv")
rm "$deep/song/$song"
head -c 2000000 /dev/zero | tr '\0' '[' >"$deep/song/$song"
check "song file of two million open brackets" 0 "song/$song: JSON nested deeper than 64 levels" \
    --assets "$deep" --headless --frames 300 --play 2 --data-dir "$(run deep)"

# A second program on a data folder in use says so and stops; the first one's lock is held by flock here.
mkdir -p "$(run locked)"
out=$(flock "$(run locked)/tunefrost.lock" "$program" --headless --frames 2 --data-dir "$(run locked)" 2>&1)
status=$?
checked=$((checked + 1))
if [ "$status" -ne 1 ] || ! grep -qF "another Tunefrost is running on the data folder \"$(run locked)/\"" <<<"$out"; then
    echo "FAIL second program on one data folder: status $status"
    tail -n 3 <<<"$out" | sed 's/^/    /'
    failures=$((failures + 1))
else
    echo "ok   second program on one data folder"
fi

# Without --data-dir the player's folder is the XDG data folder (here the test's own).
check "default data folder" 0 "frame 2:" --demo --headless --frames 2
checked=$((checked + 1))
if [ -f "$XDG_DATA_HOME/tunefrost/settings.sqlite" ]; then
    echo "ok   the store went to \$XDG_DATA_HOME/tunefrost"
else
    echo "FAIL no store under $XDG_DATA_HOME/tunefrost"
    failures=$((failures + 1))
fi

echo "$checked cases, $failures failed"
[ "$checked" -gt 0 ] && [ "$failures" -eq 0 ]
