# Used by ./test --soak.

# soak FOLDER [FIRST_SEED [FILTER]]: the long runs of tests/soak/, each in a process of its own.
soak() {
  export DICEHAVEN_SOAK=${2:-$((RANDOM + 1))} program=$root/$1/game-tests
  "$program" --gtest_list_tests --gtest_filter="Soak/${3:-}*" |
    awk '/^Soak/ { suite = $1 } /^  / { print suite $1 }' |
    xargs -P "$(nproc)" -I {} bash -c '
      if output=$(timeout 1h "$program" --gtest_filter="$1" 2>&1); then
        echo "passed $1"
      else
        printf "%s\nFAILED %s\nAgain: DICEHAVEN_SOAK=%s %s --gtest_filter=%s\n" "$output" "$1" "${1##*/}" "$program" "$1"
        exit 1
      fi' soak {}
}

# fuzz SECONDS: each target of tests/fuzz/ under libFuzzer and the sanitizers.
fuzz() {
  install_packages clang libclang-rt-dev
  build fuzz build-fuzz fuzzers
  # Each target keeps its corpus in a folder beside it, of the same name.
  find "$root/build-fuzz" -maxdepth 1 -name 'fuzz-*' -type f -executable |
    xargs -P "$(nproc)" -I {} env {} -max_total_time="$1" -verbosity=0 -artifact_prefix="$root/build-fuzz/"
}
