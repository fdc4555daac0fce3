#!/usr/bin/env bash
# The phone path's figures: peak memory of the title and of the mansion drawn
# through desktop OpenGL and through OpenGL ES 3.0, and the size of the game as
# a phone would ship it (stripped binary plus its scenes, plans and settings;
# the font aside). Needs a Release build (default build/release); the arm64
# binary's and libraries' sizes are given too once scripts/test-arm64 has built
# the binary and installed the libraries.
#   bench/phone_figures.sh [BUILD_DIR]      RUNS=N repeats each memory run (default 3)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${RUNS:-3}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

[ -x "$build/noctara" ] || { echo "phone_figures: no $build/noctara; make a Release build first" >&2; exit 1; }

# VmHWM of one whole run, in MB, as GNU time reports it.
peak_mb() {
  /usr/bin/time -o "$scratch/time" -f %M "$build/noctara" --data-dir "$scratch/data" --seed 1 --dt 0.0333 "$@" \
    >/dev/null
  echo $(($(tail -1 "$scratch/time") / 1024))
}

echo "Peak memory (VmHWM, MB; $runs runs each)"
for scene in "scene_title 30" "scene_mansion 60"; do
  set -- $scene
  for api in gl es; do
    flags=(--scene "$1" --frames "$2")
    [ "$api" = es ] && flags+=(--gles)
    figures=()
    for _ in $(seq "$runs"); do figures+=("$(peak_mb "${flags[@]}")"); done
    printf '  %-14s %-3s %s\n' "$1" "$api" "${figures[*]}"
  done
done

size_of() { stat -c %s "$1"; }
data=$(cat $(find scenes config -type f) | wc -c)
strip -o "$scratch/noctara" "$build/noctara"
echo "Size (bytes)"
printf '  %-34s %s\n' "stripped binary, x86-64" "$(size_of "$scratch/noctara")"
printf '  %-34s %s\n' "scenes, plans and settings" "$data"
printf '  %-34s %s\n' "binary + data, x86-64" "$(( $(size_of "$scratch/noctara") + data ))"
if [ -x build/arm64/noctara ]; then
  aarch64-linux-gnu-strip -o "$scratch/noctara-arm64" build/arm64/noctara
  printf '  %-34s %s\n' "stripped binary, arm64" "$(size_of "$scratch/noctara-arm64")"
  printf '  %-34s %s\n' "  the same, gzip -6" "$(gzip -6 -c "$scratch/noctara-arm64" | wc -c)"
  printf '  %-34s %s\n' "binary + data, arm64" "$(( $(size_of "$scratch/noctara-arm64") + data ))"
  # What the phone links statically in their place, as Debian's arm64 builds stand (scripts/test-arm64 installs them).
  libs=0 packed=0
  for lib in SDL2-2.0.so.0 SDL2_ttf-2.0.so.0 freetype.so.6 harfbuzz.so.0 openal.so.1 BulletCollision.so.3.24 \
             LinearMath.so.3.24 Recast.so.1 Detour.so.1 DetourCrowd.so.1 sqlite3.so.0 stb.so.0; do
    aarch64-linux-gnu-strip -o "$scratch/lib.so" "$(readlink -f "/usr/lib/aarch64-linux-gnu/lib$lib")"
    libs=$((libs + $(size_of "$scratch/lib.so"))) packed=$((packed + $(gzip -6 -c "$scratch/lib.so" | wc -c)))
  done
  printf '  %-34s %s (gzip -6: %s)\n' "libraries, arm64 shared objects" "$libs" "$packed"
fi
