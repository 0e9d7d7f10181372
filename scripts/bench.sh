# Used by ./test --bench.

# The results of a Google Benchmark program, as rows.
benchmark_rows() {
  "$root/build/$1" --benchmark_format=csv 2>/dev/null | tr -d '"' |
    aims=$(benchmark_aims) awk -F, -v program="$1" 'BEGIN {
      n = split(ENVIRON["aims"], lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], pair, "\t"); aim[pair[1]] = pair[2] }
    }
    NR > 1 {
      sub(/\/iterations.*/, "", $1)
      if ($5 == "ns" && $3 >= 10000) { $3 /= 1000; $5 = "us" }
      figure = $7 ? sprintf("%.0f a second", $7) : sprintf("%.4g %s", $3, $5)
      row = program ": " $1
      printf "| %s | %s |%s|\n", row, figure, row in aim ? " " aim[row] " " : " "
    }'
}

# The aims of the rows that have one, as "program: name<TAB>aim" lines.
benchmark_aims() {
  printf '%s\t%s\n' \
    "backend-benchmark: NewAccountLogins/0" "twice the code before it, 8549 a second then" \
    "backend-benchmark: NewAccountLogins/1000000" "within 15 % of the empty store"
}

# A clean build on 8 cores without the cache, then a rebuild after one feature's file has changed.
build_rows() {
  local folder=$root/build-timing feature=src/match/flow/undo.cpp cores=() start clean
  (($(nproc) > 8)) && command -v taskset >/dev/null && cores=(taskset -c 0-7)
  rm -rf "$folder"
  start=${EPOCHREALTIME/./}
  CCACHE_DISABLE=1 "${cores[@]}" cmake -S "$root" -B "$folder" --preset default --log-level=WARNING >/dev/null
  CCACHE_DISABLE=1 "${cores[@]}" cmake --build "$folder" --parallel 8 >/dev/null
  clean=$((${EPOCHREALTIME/./} - start))
  touch "$root/$feature"
  start=${EPOCHREALTIME/./}
  CCACHE_DISABLE=1 "${cores[@]}" cmake --build "$folder" --parallel 8 >/dev/null
  awk -v clean=$clean -v again=$((${EPOCHREALTIME/./} - start)) -v feature="$feature" 'BEGIN {
    printf "| A clean build on 8 cores, without ccache | %.0f s | under 4 min |\n", clean / 1e6
    printf "| A rebuild after editing `%s` | %.1f s | under 5 s |\n", feature, again / 1e6
  }'
  rm -rf "$folder"
}

bench_table() {
  local program
  echo "$(nproc) cores of $(sed -n '/^model name/{s/.*: //p;q}' /proc/cpuinfo), $(sed -n 's/^PRETTY_NAME="\(.*\)"/\1/p' /etc/os-release)," \
    "load $(cut -d ' ' -f 1 /proc/loadavg) at the start."
  printf '\n| What | Figure | Aim |\n|---|---|---|\n'
  xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24 -noreset' "$root/build/game-bench"
  for program in host-bench entity-model-bench bot-bench room-directory-benchmark backend-benchmark; do
    benchmark_rows $program
  done
  "$root/build/room-load" | sed -n 's/^\([^:]*\): \(.*\)/| room-load: \1 | \2 | |/p'
  "$root/build/socket-flood" | sed -n 's/^\([^:]*\): \(.*\)/| socket-flood: \1 | \2 | under 100 ms |/p'
  build_rows
}

# Prints the table, and puts it in place of the one that ends docs/performance.md.
bench() {
  local page=$root/docs/performance.md
  bench_table | tee "$root/build/figures.md"
  sed -i '/^## Figures$/q' "$page"
  { echo; cat "$root/build/figures.md"; } >>"$page"
}
