#!/usr/bin/env bash
# The monkey soak: random taps, drags, back keys, tilts and typing (the game's
# --monkey) across every screen of the game, offscreen at a fixed frame time.
#   tools/monkey_soak.sh [frames] [seed]        (default 100000 frames, seed 1)
#   tools/monkey_soak.sh --seconds S [seed]     as many frames as S seconds allow, S/2 a run (CI)
# Run 1, for memory: the monkey avoids the quit and save buttons; the run must
# end well, with no sanitizer report and no leak at exit, and leave the library
# empty. It prints the resident memory at 10 000 frames (or a tenth of the run)
# and at the end, from the frame statistics.
# Run 2, with saves: the monkey avoids only the quit buttons and favours the
# buttons on the way to a save and a sale (--monkey-favour), and the library
# must hold exactly the pots the game said it saved and did not sell; it must
# have saved some.
# CLAYSPIN names the executable (default: build-asan/clayspin when it exists,
# else build/clayspin; SANITIZE=1 ./run build makes build-asan); SIZE the
# window (default 270x480: a quarter of the pixels of the default, the same
# layout, and a banner's share of the screen as on a phone); OUT a folder to
# keep everything in (default: a temporary one).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=""
if [[ "${1:-}" == "--seconds" ]]; then
  seconds=$(($2 / 2))
  shift 2
  frames=100000000
else
  frames=${1:-100000}
  shift || true
fi
seed=${1:-1}
exe=${CLAYSPIN:-}
if [[ -z "$exe" ]]; then
  exe=build/clayspin
  [[ -x build-asan/clayspin ]] && exe=build-asan/clayspin
fi
checker=$(dirname "$exe")/store_check
[[ -x "$checker" ]] || checker=build/store_check
size=${SIZE:-270x480}
out=${OUT:-$(mktemp -d /tmp/clayspin-monkey-XXXXXX)}
mkdir -p "$out"
command -v jq >/dev/null || { echo "monkey_soak: jq is missing (tools/packages.txt)" >&2; exit 2; }

# Mesa unloads its driver at exit, and LeakSanitizer would then take what the
# driver's globals still point at for leaks: keep it loaded (as ./run test does).
preload=""
for lib in /usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0 /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so; do
  [[ -e "$lib" ]] && preload="$preload $lib"
done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# The game's default remote settings, banner and full-screen adverts included,
# whatever file the data folder may hold.
echo '{}' >"$out/remote-settings.json"

failed=0
fail() { echo "monkey_soak: FAULT: $*" >&2; failed=1; }

# monkey NAME AVOID [FAVOUR]: one run into $out/NAME
monkey() {
  local name=$1 avoid=$2 favour=${3:-}
  local data="$out/$name-data"
  rm -rf "$data"
  mkdir -p "$data"
  local limit=()
  [[ -n "$seconds" ]] && limit=(timeout --preserve-status --signal=TERM --kill-after=30 "$seconds")
  local start=$SECONDS code=0
  LD_PRELOAD="${preload# }" "${limit[@]}" "$exe" --offscreen --size "$size" --fixed-dt 0.02 \
    --frames "$frames" --seed "$seed" --data-dir "$data" --log-info \
    --remote-settings "$out/remote-settings.json" \
    --monkey "$seed" --monkey-avoid "$avoid" ${favour:+--monkey-favour "$favour"} \
    --frame-stats "$out/$name-stats.json" \
    >"$out/$name.out" 2>"$out/$name.err" || code=$?
  # A CI run is cut at its time with SIGTERM: SDL turns that into a quit, and the run ends well
  # (not SIGINT, which a shell's background jobs ignore).
  if [[ $code -ne 0 ]]; then
    fail "$name: the game exited with $code after $((SECONDS - start)) s (see $out/$name.err)"
  fi
  if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: " "$out/$name.err"; then
    fail "$name: a sanitizer report:"
    grep -E -A20 "ERROR: (Address|Leak)Sanitizer|runtime error:" "$out/$name.err" | head -60 >&2
  fi
  grep -q "^Monkey: " "$out/$name.out" || fail "$name: no monkey summary"
  echo "$name: $((SECONDS - start)) s, $(cut -c1-200 "$out/$name.out" | head -1)"
}

# The resident memory (MiB) at a frame of the run's statistics; the last frame for "last".
resident_at() {
  local stats=$1 frame=$2
  if [[ "$frame" == last ]]; then
    jq '.frames[-1] | "\(.frame) \(.residentMB)"' -r "$stats"
  else
    jq --argjson f "$frame" '.frames[] | select(.frame == $f) | "\(.frame) \(.residentMB)"' -r "$stats"
  fi
}

runs=${RUNS:-memory,saving}

# ---- run 1: memory, no saves, no quits ----
if [[ ",$runs," == *,memory,* ]]; then
monkey memory "QuitButton,QuitYesButton,SaveToLibraryButton,SaveAndSellButton"
if [[ -s "$out/memory-stats.json" ]]; then
  last=$(jq '.frames | length' "$out/memory-stats.json")
  warm=$((last >= 100000 ? 10000 : last / 10))
  read -r f1 m1 <<<"$(resident_at "$out/memory-stats.json" "$warm")"
  read -r f2 m2 <<<"$(resident_at "$out/memory-stats.json" last)"
  echo "memory: resident $m1 MiB at frame $f1, $m2 MiB at frame $f2"
  highest=$(jq "[.frames[] | select(.frame >= $warm) | .residentMB] | max" "$out/memory-stats.json")
  echo "memory: highest after frame $warm: $highest MiB"
fi
report=$("$checker" "$out/memory-data") || fail "memory: the data folder does not check: $report"
pots=$(jq '.listed | length' <<<"$report")
[[ "$pots" == 0 ]] || fail "memory: the monkey saved $pots pots while avoiding the save buttons"
screens=$(grep -o "pressed:.*" "$out/memory.out" | tr ' ' '\n' | sed -n 's/=.*//p' | sort -u | wc -l)
echo "memory: $screens different objects pressed"
fi

# ---- run 2: saves allowed ----
if [[ ",$runs," == *,saving,* ]]; then
[[ -z "$seconds" ]] && frames=$((frames / 4))
monkey saving "QuitButton,QuitYesButton" \
  "NewPotButton,FireButton,CameraButton,SaveButton,PotNameField,SaveToLibraryButton,SaveAndSellButton,SellOpenButton,SellButton,CollectButton"
report=$("$checker" "$out/saving-data") || fail "saving: the data folder does not check: $report"
saved=$(grep -c '^\[info\] Saved the pot ' "$out/saving.err" || true)
sold=$(grep -c '^\[info\] Sold the pot ' "$out/saving.err" || true)
listed=$(jq '.listed | length' <<<"$report")
echo "saving: $saved pots saved, $sold sold, $listed listed"
[[ "$listed" == $((saved - sold)) ]] ||
  fail "saving: the library lists $listed pots for $saved saved and $sold sold"
# A timed run (CI) may be too short to reach a save; a run of frames must save.
if [[ "$saved" -eq 0 ]]; then
  if [[ -z "$seconds" ]]; then
    fail "saving: the monkey saved no pot, so the library was not put to the test"
  else
    echo "saving: no pot saved in $seconds s"
  fi
fi
fi

echo "monkey_soak: everything in $out"
exit $failed
