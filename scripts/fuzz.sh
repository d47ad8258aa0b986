#!/usr/bin/env bash
# Runs every fuzzer of fuzz/ for a while: bash scripts/fuzz.sh [BUILD_DIR] [SECONDS].
# Seeds are the game's own files under res/ (linked, not copied) and the few samples under
# fuzz/seeds/ for formats res/ holds none of. New finds go to BUILD_DIR/fuzz/corpus/NAME, a
# crashing input to BUILD_DIR/fuzz/crashes/; the run fails when any fuzzer fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build-fuzz}"
seconds="${2:-20}"
work="$build_dir/fuzz"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/fuzz/ubsan.supp"

# name|seed folders and file patterns, as FOLDER:PATTERN, found at any depth
fuzzers=(
  "store_file|fuzz/seeds/store_file:*"
  "config_tables|res/config:*.json"
  "text_forms|fuzz/seeds/text_forms:*"
  "layout|res/ui:*.csb"
  "image|res:*.png"
  "skeleton|res/skeleton:*.json res/skeleton:*.atlas"
  "armature|fuzz/seeds/armature:*"
  "property_list|res:*.plist fuzz/seeds/property_list:*"
  "bitmap_font|fuzz/seeds/bitmap_font:*"
)

failed=()
for entry in "${fuzzers[@]}"; do
  name="${entry%%|*}"
  patterns="${entry#*|}"
  program="$build_dir/fuzz/velunor_fuzz_$name"
  seeds="$work/seeds/$name"
  corpus="$work/corpus/$name"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$work/crashes"
  for source in $patterns; do
    while IFS= read -r file; do
      ln -sf "$PWD/$file" "$seeds/$(echo "$file" | tr '/' '_')"
    done < <(find "${source%%:*}" -type f -name "${source#*:}" | sort)
  done
  echo "fuzz: $name for ${seconds}s ($(ls "$seeds" | wc -l) seeds)"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
      -artifact_prefix="$work/crashes/$name-" "$corpus" "$seeds" >"$work/$name.log" 2>&1; then
    failed+=("$name")
    tail -n 40 "$work/$name.log"
  fi
  grep -E "^stat::number_of_executed_units" "$work/$name.log" | sed "s/^/fuzz: $name /" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs in $work/crashes/)"
  exit 1
fi
echo "fuzz: every fuzzer ran clean"
