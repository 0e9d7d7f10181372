#!/bin/sh
# cached_compile.sh COMMAND...: runs the compiler's command through the cache, as CMake's launcher.
#
# A precompiled header is written where the files that use it include it from, and CMake compiles it by including that
# same path. The cache then finds the header that an older build left there, takes it for an input, and hashes it in
# place of the headers that it was made from: it hands back whatever header was built on top of that old one before,
# in any checkout, however the framework's headers have changed since. So the old one goes before the new is compiled.
header=
output=
previous=
for argument in "$@"; do
  case $previous in
    -x) case $argument in *-header) header=1 ;; esac ;;
    -o) output=$argument ;;
  esac
  previous=$argument
done
if [ -n "$header" ] && [ -n "$output" ]; then
  rm -f -- "$output"
fi
exec "$@"
