#!/usr/bin/env bash
# Builds and runs every test of both programs. With stage names as arguments
# it runs only those stages; without, all of them in this order:
#   unit      Release build: unit, end-to-end and assembler (NASM) tests
#   page      decset's web page built with Emscripten and driven in headless
#             Chromium by Playwright (playwright-core from npm, as the lock
#             file pins it); with SCREENSHOTS=1 it makes the screenshots in
#             docs/ as well
#   sanitize  the same suite built with AddressSanitizer and UBSan
#   wine      the Windows programs cross-built with MinGW-w64, and the
#             end-to-end tests run against them under Wine
#   package   the Debian package and the Windows .zip made with CPack, the
#             manual pages checked with mandoc, the .deb unpacked into a
#             scratch root, its programs run on the examples from there and
#             its bash completion tried on a table of command lines
#   fuzz      each libFuzzer target replays its corpus, then fuzzes for
#             FUZZ_SECONDS (60) seconds, as many targets at once as there
#             are cores (or as JOBS says)
#   bench     the benchmark once on small inputs, to keep it working (no
#             time limit is asserted; run bench/run.sh for the real figures)
# Each stage installs the Debian packages it needs when run as root. When
# they cannot be installed the stage is skipped, or fails under CI (CI=true).
# Each stage ends with a line of its seconds, the run with its total.
# JOBS=N caps the jobs a stage runs at once; the default is the cores.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# JOBS caps how many jobs a stage runs at once (builds, tests, fuzzers);
# the machine's cores where it is not set.
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
case $jobs in
  '' | *[!0-9]* | 0)
    echo "JOBS must be a number of jobs, 1 or more: '$jobs'" >&2
    exit 2
    ;;
esac
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(unit page sanitize wine package fuzz bench)

# The packages of each stage: the one list of what the tests need.
build_packages="cmake ninja-build g++ libgtest-dev nlohmann-json3-dev"
declare -A packages=(
  [unit]="$build_packages libxml2-dev nasm srecord xxd librsvg2-bin clang-format clang git"
  [page]="$build_packages emscripten node-acorn chromium nodejs"
  [sanitize]="$build_packages libxml2-dev nasm srecord xxd git"
  [wine]="$build_packages libxml2-dev srecord xxd g++-mingw-w64-x86-64-posix wine wine64"
  [package]="$build_packages dpkg-dev mandoc man-db lintian g++-mingw-w64-x86-64-posix git"
  [fuzz]="cmake ninja-build clang nlohmann-json3-dev"
  [bench]="cmake ninja-build g++ nlohmann-json3-dev xxd time srecord"
)

# Installs what a stage needs when it is missing; false when it cannot.
ensure() {
  local missing=()
  for pkg in "$@"; do
    dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "== installing ${missing[*]}"
    apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null && return 0
  fi
  echo "== missing packages: ${missing[*]}" >&2
  return 1
}

build_and_test() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" "${generator[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error
}

fuzz_targets=(lca_scan control_loop rawbits decset detect bit_image bin_image mcs_image
  exo_image tek_image hex_image)

# The compiler-rt package of the clang that is installed (its fuzzer and
# sanitizer runtimes), whatever its version.
clang_runtime() {
  local major
  major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  [ -n "$major" ] && echo "libclang-rt-$major-dev"
}

# Warnings are errors under CI.
strict=()
[ "${CI:-}" = true ] && strict=(-DTQ_WARNINGS_AS_ERRORS=ON)

ran=()
skipped=()
run_start=$SECONDS
for stage in "${stages[@]}"; do
  echo "== stage: $stage"
  stage_start=$SECONDS
  if [ -z "${packages[$stage]+set}" ]; then
    echo "unknown stage: $stage" >&2
    exit 2
  fi
  # shellcheck disable=SC2086
  if ! ensure ${packages[$stage]} ||
    { [ "$stage" = fuzz ] && ! ensure "$(clang_runtime)"; }; then
    if [ "${CI:-}" = true ]; then
      echo "== stage $stage cannot run: its packages are missing" >&2
      exit 1
    fi
    echo "== stage $stage skipped: install its packages (as root) to run it"
    skipped+=("$stage")
    continue
  fi
  generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  case $stage in
    unit)
      # The sources as clang-format lays them out.
      (cd "$root" && git ls-files '*.cc' '*.h' | xargs clang-format --dry-run --Werror)
      echo "== the sources are clang-formatted"
      build_and_test "$root/build" -DCMAKE_BUILD_TYPE=Release "${strict[@]}"
      # The example run makes each of its outputs, and its map is drawn by
      # a real SVG renderer.
      bash "$root/examples/run.sh" >/dev/null
      for made in decoders.ebp decoders5.ebp demo.asm decdemo3.asm decdemo5.asm \
        patched3.rbt decoders.svg decoders.h; do
        [ -s "$root/build/examples/$made" ] ||
          { echo "== the example run made no $made" >&2; exit 1; }
      done
      echo "== the example run made each of its outputs"
      map_png=$(mktemp --suffix=.png)
      rsvg-convert "$root/build/examples/decoders.svg" -o "$map_png"
      echo "== the example map renders: $(stat -c %s "$map_png") bytes of PNG"
      rm -f "$map_png"
      ;;
    page)
      # Under CI the page's own build (Emscripten) takes warnings as errors
      # too.
      cmake -S "$root" -B "$root/build-page" "${generator[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DTQ_PAGE=ON "${strict[@]}" >/dev/null
      # The page's own build runs as many jobs as JOBS says too.
      CMAKE_BUILD_PARALLEL_LEVEL=$jobs \
        cmake --build "$root/build-page" -j "$jobs" --target talven decset decset_page
      page_file=$root/build-page/page/decset/web/decset.html
      echo "== decset.html, $(stat -c %s "$page_file") bytes"
      # Playwright is installed into a scratch folder, as the lock file pins it.
      page_work=$(mktemp -d)
      trap 'rm -rf "$page_work"' EXIT
      cp "$root"/tests/page/{package.json,package-lock.json,.npmrc,page_test.mjs} "$page_work/"
      (cd "$page_work" && npm ci --no-audit --no-fund >/dev/null)
      mkdir "$page_work/scratch"
      node "$page_work/page_test.mjs" "$page_file" "$root/build-page/decset/decset" \
        "$root/build-page/talven/talven" "$root/examples" "$page_work/scratch"
      # SCREENSHOTS=1 makes the page's screenshots in docs/ too.
      if [ -n "${SCREENSHOTS:-}" ]; then
        cp "$root/tests/page/screenshots.mjs" "$page_work/"
        rm -rf "$page_work/scratch" && mkdir "$page_work/scratch"
        node "$page_work/screenshots.mjs" "$page_file" "$root/build-page/decset/decset" \
          "$root/build-page/talven/talven" "$root/examples" "$page_work/scratch" "$root/docs"
        echo "== the screenshots in docs/ made anew"
      fi
      rm -rf "$page_work"
      ;;
    sanitize)
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        build_and_test "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug \
        -DTQ_SANITIZE=ON "${strict[@]}"
      ;;
    wine)
      cmake -S "$root" -B "$root/build-windows" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
      cmake --build "$root/build-windows" -j "$jobs"
      # The tests themselves are native programs that start the .exe files.
      cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
      windows_tests=(e2e_test bad_input_test windows_path_test decset_run_test
        prom_peers_test)
      cmake --build "$root/build" -j "$jobs" --target "${windows_tests[@]}"
      wine=$(command -v wine || echo /usr/lib/wine/wine64)
      wine_prefix=$(mktemp -d)
      trap 'rm -rf "$wine_prefix"' EXIT
      export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$wine_prefix"
      # One wine server for the whole stage, started first: a program started
      # just as the last one's server shuts down would lose its connection.
      wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
      "$wineserver" -p
      trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$wine_prefix"' EXIT
      "$wine" cmd /c exit >/dev/null 2>&1 || true  # makes the Wine prefix once
      for test in "${windows_tests[@]}"; do
        echo "== $test against the .exe programs"
        E2E_WINDOWS=1 \
          E2E_TALVEN="'$wine' '$root/build-windows/talven/talven.exe'" \
          E2E_QUENDAR="'$wine' '$root/build-windows/quendar/quendar.exe'" \
          E2E_DECSET="'$wine' '$root/build-windows/decset/decset.exe'" \
          "$root/build/tests/$test" --gtest_brief=1
      done
      "$wineserver" -k || true
      rm -rf "$wine_prefix"
      ;;
    package)
      # Each package is made twice, in two folders a little apart in time:
      # the two must be byte-identical.
      make_deb() {
        local dir=$1
        rm -rf "$dir"
        cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
          -DBUILD_TESTING=OFF >/dev/null
        cmake --build "$dir" -j "$jobs" >/dev/null
        (cd "$dir" && cpack -G DEB >/dev/null)
      }
      # The first .zip is made in the wine stage's build, the second in a
      # fresh one.
      make_zip() {
        local dir=$1
        if [ "${2:-}" = fresh ]; then
          rm -rf "$dir"
        else
          rm -f "$dir"/*.zip
        fi
        cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
        cmake --build "$dir" -j "$jobs" >/dev/null
        (cd "$dir" && cpack -G ZIP >/dev/null)
      }
      pkg=$root/build-package
      make_deb "$pkg"
      for page in talven quendar decset; do
        mandoc -Tlint -W warning "$pkg/man/$page.1"
        man -l "$pkg/man/$page.1" >/dev/null
      done
      deb=$(ls "$pkg"/*.deb)
      echo "== $(basename "$deb"), $(stat -c %s "$deb") bytes"
      dpkg-deb --field "$deb" Package Version Depends Maintainer
      dpkg-deb --contents "$deb" | awk '{ print $6 }'
      # lintian: no error and no warning (its notes are shown).
      lintian_out=$(lintian --tag-display-limit 0 -I "$deb" 2>&1 |
        grep -v 'running with root privileges' || true)
      [ -n "$lintian_out" ] && echo "$lintian_out"
      if echo "$lintian_out" | grep -qE '^[EW]: '; then
        echo "== lintian reports errors or warnings" >&2
        exit 1
      fi
      echo "== lintian: no error, no warning"
      deb_root=$(mktemp -d)
      trap 'rm -rf "$deb_root"' EXIT
      dpkg -x "$deb" "$deb_root"
      docs=$deb_root/usr/share/doc/talven-quendar
      for program in talven quendar decset; do
        version=$("$deb_root/usr/bin/$program" --version)
        echo "== $version"
        [ "$version" = "$program (TALVEN/QUENDAR project) $(dpkg-deb --field "$deb" Version)" ] ||
          { echo "== $program --version is not the package's" >&2; exit 1; }
      done
      cp -r "$docs/examples" "$deb_root/run"
      (cd "$deb_root/run" &&
        "$deb_root/usr/bin/talven" decoders.ctl decdemo3.lca >/dev/null &&
        "$deb_root/usr/bin/quendar" decdemo3.rbt >/dev/null &&
        "$deb_root/usr/bin/decset" check decdemo3.rbt >/dev/null &&
        "$deb_root/usr/bin/decset" show decoders.ebp decdemo3.rbt >/dev/null &&
        ls decoders.ebp decdemo3.asm >/dev/null)
      echo "== the installed programs ran on the installed examples"
      # The installed completion offers decset's commands, options, names
      # and files in a plain bash.
      bash "$root/tests/completion_test.sh" \
        "$deb_root/usr/share/bash-completion/completions/decset"
      rm -rf "$deb_root"
      zip_dir=$root/build-windows
      make_zip "$zip_dir"
      zip=$(ls "$zip_dir"/*.zip)
      echo "== $(basename "$zip"), $(stat -c %s "$zip") bytes"
      (cd "$zip_dir" && cmake -E tar tf "$zip")
      sleep 2
      make_deb "$root/build-package-again"
      make_zip "$root/build-windows-again" fresh
      sha256sum "$deb" "$zip"
      cmp "$deb" "$root"/build-package-again/*.deb ||
        { echo "== two builds of the .deb differ" >&2; exit 1; }
      cmp "$zip" "$root"/build-windows-again/*.zip ||
        { echo "== two builds of the .zip differ" >&2; exit 1; }
      echo "== both packages are the same bytes when built again"
      rm -rf "$root/build-package-again" "$root/build-windows-again"
      ;;
    fuzz)
      CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" "${generator[@]}" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTQ_FUZZERS=ON \
        "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
      cmake --build "$root/build-fuzz" -j "$jobs" \
        --target "${fuzz_targets[@]/%/_fuzz}"
      fuzz_work=$(mktemp -d)
      trap 'rm -rf "$fuzz_work"' EXIT
      for target in "${fuzz_targets[@]}"; do
        fuzzer=$root/build-fuzz/fuzz/${target}_fuzz
        [ -x "$fuzzer" ] || { echo "== fuzzer $target is missing" >&2; exit 1; }
        echo "== $target: replaying its corpus"
        (cd "$fuzz_work" && "$fuzzer" -runs=0 "$root/fuzz/corpus/$target" >log 2>&1) ||
          { cat "$fuzz_work/log" >&2; exit 1; }
      done
      # The targets fuzz side by side, as many at once as there are jobs
      # (each fuzzer runs on one core), each in a folder of its own for what it
      # writes; their results are shown in the targets' order.
      fuzz_seconds=${FUZZ_SECONDS:-60}
      echo "== fuzzing each target for $fuzz_seconds s, $jobs at once"
      for target in "${fuzz_targets[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
        mkdir -p "$fuzz_work/$target/corpus" "$fuzz_work/$target/run"
        (
          status=0
          cd "$fuzz_work/$target/run" &&
            "$root/build-fuzz/fuzz/${target}_fuzz" -max_total_time="$fuzz_seconds" \
              -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
              "$fuzz_work/$target/corpus" "$root/fuzz/corpus/$target" \
              >"$fuzz_work/$target/log" 2>&1 || status=$?
          echo "$status" >"$fuzz_work/$target/status"
        ) &
      done
      wait
      fuzz_faults=0
      for target in "${fuzz_targets[@]}"; do
        if [ "$(cat "$fuzz_work/$target/status" 2>/dev/null)" != 0 ]; then
          tail -50 "$fuzz_work/$target/log" >&2
          echo "== $target found a fault" >&2
          fuzz_faults=1
          continue
        fi
        echo "== $target: $(grep -E "^stat::number_of_executed_units" \
          "$fuzz_work/$target/log" || echo "no statistics")"
      done
      [ "$fuzz_faults" = 0 ] || exit 1
      rm -rf "$fuzz_work"
      ;;
    bench)
      bash "$root/bench/run.sh" 1 2000 200000
      ;;
  esac
  ran+=("$stage")
  echo "== stage $stage: $((SECONDS - stage_start)) s"
done
echo "== all stages: $((SECONDS - run_start)) s"
if [ ${#skipped[@]} -eq 0 ]; then
  echo "== stages passed: ${ran[*]}"
else
  echo "== stages passed: ${ran[*]:-none}; skipped: ${skipped[*]}"
fi
