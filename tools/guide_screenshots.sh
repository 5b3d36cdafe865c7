#!/usr/bin/env bash
# The README's screenshots: every main screen of the game, taken offscreen on
# the game binary by two scripted runs on one fresh data folder, at 540 x 960
# with frames of 0.02 s, by the automation names of "Main Game".
#
#   tools/guide_screenshots.sh [output folder]      (default: docs/screens)
#
# The first run accepts the terms and plays two pots through throwing, firing,
# painting, the camera and the save; the second sells the second pot at the
# auction, collects the coins, opens the settings and switches to Arabic.
# CLAYSPIN names the binary (default build/clayspin; build it first with
# ./run build). The pictures are made smaller with pngquant when it is
# installed; as root (or through sudo) the script installs it from Debian
# first, otherwise it keeps the full-colour PNGs.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${CLAYSPIN:-build/clayspin}
out=${1:-docs/screens}
[[ -x "$exe" ]] || { echo "guide_screenshots: no game binary at $exe (./run build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/shots"
out=$(cd "$out" && pwd)

# One JSON line per event, at game time t.
plus() { awk -v a="$1" -v b="$2" 'BEGIN { print a + b }'; }
at() { printf '{"t":%s,%s}\n' "$1" "$2"; }
tap() { at "$1" "\"tap\":\"$2\""; }
expect() { at "$1" "\"expect\":{\"$2\":\"$3\"}"; }
shot() { at "$1" "\"screenshot\":\"$work/shots/$2.png\""; }
drag() { at "$1" "\"drag\":{\"from\":[$2,$3],\"to\":[$4,$5],\"seconds\":$6}"; }

# From the main menu at t: a new pot, a preset shape (its button in the strip),
# two strokes on its walls, fired; painting is open at t + 9.3.
throw_and_fire() {
  local t=$1 preset=$2 shots=${3:-}
  tap "$t" NewPotButton
  expect "$(plus "$t" 0.8)" active DeformingPanel
  tap "$(plus "$t" 0.9)" "PresetStrip/Element$preset"
  drag "$(plus "$t" 1.6)" 205 520 185 515 0.4
  drag "$(plus "$t" 2.1)" 300 470 315 466 0.4
  [[ -n "$shots" ]] && shot "$(plus "$t" 2.7)" 03-throwing
  tap "$(plus "$t" 2.8)" FireButton
  expect "$(plus "$t" 3.7)" active FiringPanel
  [[ -n "$shots" ]] && shot "$(plus "$t" 5.6)" 04-firing
  expect "$(plus "$t" 9.3)" active CustomizationPanel
}

# From painting at t: the camera (closing the full-screen advertisement when
# it shows there), a background, the save pop-up with a name, saved to the
# library (open at t + 3.7).
photograph_and_save() {
  local t=$1 name=$2 advert=$3 shots=${4:-}
  tap "$t" CameraButton
  expect "$(plus "$t" 0.8)" active CameraPanel
  if [[ "$advert" == yes ]]; then
    expect "$(plus "$t" 0.8)" active InterstitialCloseButton
    tap "$(plus "$t" 0.85)" InterstitialCloseButton
  fi
  tap "$(plus "$t" 0.9)" BackgroundStrip/Element1
  tap "$(plus "$t" 1.2)" SaveButton
  expect "$(plus "$t" 1.8)" active SavePopUp
  tap "$(plus "$t" 1.9)" PotNameField
  at "$(plus "$t" 2.0)" "\"text\":\"$name\""
  [[ -n "$shots" ]] && shot "$(plus "$t" 2.2)" 06-camera-save
  tap "$(plus "$t" 2.3)" SaveToLibraryButton
  expect "$(plus "$t" 3.7)" active LibraryMenu
}

{
  expect 0.5 active AcceptButton
  shot 0.5 01-consent
  tap 0.6 AcceptButton
  expect 1.6 active MainMenu/NewPotButton
  throw_and_fire 1.7 5 shots
  # A glaze brushed round the belly while the finger is held, a second one
  # higher up, then a pattern band stamped.
  tap 11.7 ColorsTab
  tap 12.7 CustomizationStrip/Element4
  drag 12.9 270 560 271 556 1.0
  tap 14.0 CustomizationStrip/Element1
  drag 14.2 270 470 271 466 0.8
  tap 15.4 PatternsTab
  # The sixth catalogue choice (the patterns' first, chosen as they open) brings
  # the full-screen advertisement: closed by its button.
  expect 15.6 active InterstitialCloseButton
  tap 15.7 InterstitialCloseButton
  tap 16.4 CustomizationStrip/Element2
  at 16.6 '"down":[270,515]'
  at 16.8 '"up":[270,515]'
  shot 17.4 05-painting
  photograph_and_save 17.5 "Blue amphora" no shots
  tap 21.3 LibraryBackButton
  expect 22.1 active MainMenu
  throw_and_fire 22.2 2
  # Each new pot starts with an empty name field.
  photograph_and_save 31.6 "Honey jar" yes
  expect 35.4 active LibraryEntry1
  tap 35.5 LibraryEntry0
  shot 36.5 07-library
  at 36.6 '"quit":true'
} > "$work/first.jsonl"

{
  expect 0.8 active MainMenu
  tap 0.9 LibraryButton
  expect 2.0 active LibraryEntry1
  tap 2.1 LibraryEntry1
  tap 2.8 SellOpenButton
  expect 3.4 active SaleConfirmation
  tap 3.5 SellButton
  expect 3.9 active Auction
  shot 14.0 08-auction
  expect 36.0 active CollectButton
  tap 36.1 CollectButton
  expect 37.0 active MainMenu
  tap 37.1 CoinContainerButton
  tap 37.9 CollectCoinsButton
  shot 39.5 02-main-menu
  tap 39.6 SettingsButton
  expect 40.5 active SettingPage
  shot 41.0 09-settings
  tap 41.1 LanguageButton
  tap 41.6 SettingsBackButton
  expect 42.5 active MainMenu
  shot 43.0 10-main-menu-arabic
  at 43.1 '"quit":true'
} > "$work/second.jsonl"

for run in first second; do
  echo "guide_screenshots: the $run run"
  if ! "$exe" --offscreen --size 540x960 --fixed-dt 0.02 --seed 7 --data-dir "$work/data" \
      --script "$work/$run.jsonl" 2> "$work/$run.err"; then
    tail -20 "$work/$run.err" >&2
    echo "guide_screenshots: the $run run failed (its script: $work/$run.jsonl)" >&2
    exit 1
  fi
done

if ! command -v pngquant > /dev/null; then
  apt=()
  if [[ $(id -u) -eq 0 ]]; then apt=(apt-get); elif command -v sudo > /dev/null; then apt=(sudo apt-get); fi
  if [[ ${#apt[@]} -gt 0 ]]; then
    echo "guide_screenshots: installing pngquant to make the pictures smaller"
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends pngquant \
      > /dev/null || true
  fi
fi
for file in "$work"/shots/*.png; do
  name=$(basename "$file")
  if command -v pngquant > /dev/null; then
    pngquant --force --strip --speed 1 --quality 60-90 --output "$out/$name" 256 "$file" \
      || cp "$file" "$out/$name"
  else
    cp "$file" "$out/$name"
  fi
  printf '  %-28s %6d bytes\n' "$name" "$(stat -c %s "$out/$name")"
done
[[ -x "$(command -v pngquant)" ]] || echo "guide_screenshots: pngquant is not installed; the pictures are full colour"
