#!/usr/bin/env bash
# Compares every output file of two builds of the engine: the commit BASE (default: HEAD)
# and the working tree as it stands (uncommitted changes included). A change made for
# speed must leave every byte of every output file as it was.
#
#   bench/same_outputs.sh [BASE]
#
# Inputs: every examples/*.kvi and bench/cases/*.kvi through the host `kavro`, and every
# run directory the whole-run tests leave behind (their NAMES.DAT, input files and
# M_vs_EI name lists, kept with KAVRO_KEEP_TEST_FILES) through KGO itself. Each input runs
# with a decimal point and with a decimal comma, in the same directory for both builds,
# so that file names echoed in the report are the same. Only the lines that carry the
# clock (the date and time of the analysis, the two runtime lines) are masked.
# Exit status 0 when all outputs are equal, 1 when any differs, 2 on a set-up failure.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
base_ref=${1:-HEAD}
jobs=${JOBS:-8}
work=$(mktemp -d "${TMPDIR:-/tmp}/kavro-same-XXXXXX")
trap 'rm -rf "$work"' EXIT

say() { printf '%s\n' "$*" >&2; }
fail() { say "same_outputs: $*"; exit 2; }

build() {  # build SOURCE_DIR BUILD_DIR TESTS(ON|OFF)
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVRO_BUILD_TESTS="$3" \
    -DKAVRO_BUILD_BENCH=OFF >"$2.log" 2>&1 || { cat "$2.log" >&2; fail "configure of $1"; }
  cmake --build "$2" -j "$jobs" >>"$2.log" 2>&1 || { tail -40 "$2.log" >&2; fail "build of $1"; }
}

say "building $base_ref and the working tree in $work"
mkdir -p "$work/base-src"
git -C "$src" archive "$base_ref" | tar -x -C "$work/base-src" || fail "cannot export $base_ref"
build "$work/base-src" "$work/base-build" OFF
build "$src" "$work/new-build" ON

# A driver that calls KGO in the current directory, as a host does after writing NAMES.DAT.
cat >"$work/kgo_here.cpp" <<'EOF'
#include <kavro/kgo.h>
#include <cstdio>
#include <cstring>
int main(int argc, char** argv) {
  const bool comma = argc > 1 && std::strcmp(argv[1], "comma") == 0;
  std::printf("%d\n", static_cast<int>(KGO(KAVRO_INTERFACE_NUMBER,
                                           comma ? KAVRO_DECIMAL_COMMA : KAVRO_DECIMAL_POINT)));
  return 0;
}
EOF
# The build tree keeps the host in bin/ and the library in lib/ (older trees: at the top).
host_of() { [ -x "$1/bin/kavro" ] && echo "$1/bin/kavro" || echo "$1/kavro"; }
lib_of() { [ -d "$1/lib" ] && echo "$1/lib" || echo "$1"; }
for side in base new; do
  lib=$(lib_of "$work/$side-build")
  c++ -std=c++20 -O1 -I"$src/include" "$work/kgo_here.cpp" -o "$work/kgo_here-$side" \
    -L"$lib" -lkavro -Wl,-rpath,"$lib" || fail "cannot build the driver against $lib"
done

# Run directories of the whole-run tests, left behind by the working tree's tests.
say "collecting the run directories of the tests"
mkdir -p "$work/kept"
(cd "$work/new-build" &&
  KAVRO_KEEP_TEST_FILES=1 TMPDIR="$work/kept" TEST_TMPDIR="$work/kept/" \
    ctest -j "$jobs" >"$work/ctest.log" 2>&1) || say "(some tests failed; their inputs are compared all the same)"

mask() {  # the clock lines of every file below $1
  find "$1" -type f -print0 | xargs -0 -r env LC_ALL=C sed -i \
    -e 's/^\( *Date:  \).*\(Time:  \).*$/\1<date>  \2<time>/' \
    -e 's/^\(Runtime in moment-curvature computations = *\)[0-9.,]*/\1<t>/' \
    -e 's/^\(Total runtime for analysis *= *\)[0-9.,]*/\1<t>/'
}

runs=0
# run_case NAME SETUP_DIR KIND MODE [HERE]: copies SETUP_DIR to one fixed place (HERE, by
# default below $work/run), runs it with each build there and keeps what the directory
# holds afterwards.
run_case() {
  local name=$1 setup=$2 kind=$3 mode=$4 here=${5:-$work/run/$1} side
  for side in base new; do
    rm -rf "$here"
    mkdir -p "$(dirname "$here")"
    cp -a "$setup" "$here"
    if [ "$kind" = host ]; then
      local opt=()
      [ "$mode" = comma ] && opt=(--decimal-comma)
      (cd "$here" && TMPDIR="$work/run" "$(host_of "$work/$side-build")" "${opt[@]}" input.kvi \
        >host.out 2>host.err; echo "exit $?" >>host.out) || true
    else
      (cd "$here" && timeout 60 "$work/kgo_here-$side" "$mode" >kgo.status 2>kgo.err) ||
        echo "driver failed: $?" >>"$here/kgo.status"
    fi
    mkdir -p "$work/out-$side"
    mv "$here" "$work/out-$side/$name"
  done
  runs=$((runs + 1))
}

say "running"
for f in "$src"/examples/*.kvi "$src"/bench/cases/*.kvi; do
  case_dir="$work/setup/$(basename "$(dirname "$f")")-$(basename "$f" .kvi)"
  mkdir -p "$case_dir"
  cp "$f" "$case_dir/input.kvi"
  for mode in point comma; do run_case "$(basename "$case_dir")-$mode" "$case_dir" host "$mode"; done
done
# A test directory runs at the path where its test left it, from a copy made before any
# run: a name in its NAMES.DAT may be an absolute path into the directory itself, and
# must name the run's own file, not one an earlier run has written.
mkdir -p "$work/kept-setup"
n=0
while IFS= read -r -d '' names; do
  d=$(dirname "$names")
  n=$((n + 1))
  snapshot="$work/kept-setup/$n"
  cp -a "$d" "$snapshot"
  for mode in point comma; do
    run_case "test-$(printf %03d $n)-$(basename "$d")-$mode" "$snapshot" kgo "$mode" "$d"
  done
done < <(find "$work/kept" -mindepth 2 -maxdepth 2 -name NAMES.DAT -print0 | sort -z)

mask "$work/out-base"
mask "$work/out-new"
# FIFOs are inputs some tests make (a run never writes one); diff cannot compare them.
# Symbolic links (some tests make dangling ones) are compared as links, not followed.
find "$work/out-base" "$work/out-new" -type p -delete
files=$(find "$work/out-new" -type f | wc -l)
bytes=$(du -sb "$work/out-new" | cut -f1)
if diff -r --no-dereference "$work/out-base" "$work/out-new" >"$work/diff.txt"; then
  say "same_outputs: $runs runs ($n test run directories), $files files, $bytes bytes: all equal"
  exit 0
fi
# Every file that differs, one line each, then the first differences themselves.
grep -E '^(diff|Only)' "$work/diff.txt" | sed -e "s#$work/out-base/##g" -e "s#$work/out-new/##g" >&2
head -60 "$work/diff.txt" >&2
say "same_outputs: outputs differ from $base_ref ($(grep -c '^diff\|^Only' "$work/diff.txt") files)"
exit 1
