#!/usr/bin/env bash
# The game on a large library:
#   tools/library_load.sh [pots]              (default 500)
# Saves that many pots painted all over, each with a 1080 x 1440 photograph,
# into a fresh data folder (build/library_memory --fill), then starts the game
# on it offscreen at 540 x 960 and 0.02 s frames with --frame-stats, opens
# the library page once the loader is done, and prints from the statistics:
# start-up to the first drawn frame, the loader's frames (its CPU time in the
# sequences stage: none may pass 4 ms), the frames that fill the library page,
# and the resident memory at the start, with every pot loaded and with the
# page filled. An empty library is measured the same way for comparison.
# CLAYSPIN names the executable (default build/clayspin); OUT keeps the files.
set -euo pipefail
cd "$(dirname "$0")/.."
pots=${1:-500}
exe=${CLAYSPIN:-build/clayspin}
filler=$(dirname "$exe")/library_memory
out=${OUT:-$(mktemp -d /tmp/clayspin-library-XXXXXX)}
mkdir -p "$out"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
command -v jq >/dev/null || { echo "library_load: jq is missing (tools/packages.txt)" >&2; exit 2; }

echo '{"googleplay_has_banner": false, "googleplay_interstitial_in_offset": -1}' >"$out/no-ads.json"
failed=0

# measure NAME POTS
measure() {
  local name=$1 count=$2 data="$out/$1-data"
  rm -rf "$data"
  "$filler" --fill "$data" "$count" >/dev/null
  # The loader takes two frames a pot with a photograph; the page fills one entry a frame.
  local open=$(((2 * count + 100) / 50 + 1)) end=$(((3 * count + 300) / 50 + 2))
  printf '{"t":%d,"tap":"LibraryButton"}\n{"t":%d,"quit":true}\n' "$open" "$end" >"$out/$name.jsonl"
  "$exe" --offscreen --fixed-dt 0.02 --data-dir "$data" --log-info --script "$out/$name.jsonl" \
    --remote-settings "$out/no-ads.json" --frame-stats "$out/$name-stats.json" \
    >"$out/$name.out" 2>"$out/$name.err" || { echo "library_load: $name: the game failed" >&2; return 1; }
  local loaded
  loaded=$(sed -n 's/.*loader has listed \([0-9]*\) pots, by frame \([0-9]*\).*/\1 \2/p' "$out/$name.err" | head -1)
  read -r listed lastFrame <<<"$loaded"
  [[ "$listed" == "$count" ]] || { echo "library_load: $name: the loader listed $listed of $count" >&2; failed=1; }
  local openFrame=$((open * 50))
  jq -r --argjson last "$lastFrame" --argjson open "$openFrame" --arg name "$name" '
    def stats(f): f | {n: length, cpu: (map(.sequencesCpuMs) | max), wall: (map(.sequencesMs) | max),
                       over: (map(select(.sequencesCpuMs > 4)) | length)};
    (.frames) as $f |
    "\($name): start-up to the first drawn frame \(.startToFirstFrameMs | floor) ms",
    (stats([$f[] | select(.frame <= $last)]) |
      "\($name): loader \(.n) frames, sequences stage at most \(.cpu * 100 | round / 100) ms CPU (\(.wall * 100 | round / 100) ms wall), \(.over) frames over 4 ms CPU"),
    ([$f[] | select(.frame > $open)] |
      "\($name): library page \(length) frames, at most \(map(.cpuMs) | max * 100 | round / 100) ms CPU a frame on the main thread"),
    "\($name): resident \($f[0].residentMB | floor) MiB at the first frame, \([$f[] | select(.frame == $last)][0].residentMB | floor) MiB with the pots loaded, \($f[-1].residentMB | floor) MiB with the page filled"
  ' "$out/$name-stats.json"
  if [[ $(jq --argjson last "$lastFrame" '[.frames[] | select(.frame <= $last and .sequencesCpuMs > 4)] | length' "$out/$name-stats.json") != 0 ]]; then
    failed=1
  fi
}

measure empty 0
measure library "$pots"
echo "library_load: everything in $out"
exit $failed
