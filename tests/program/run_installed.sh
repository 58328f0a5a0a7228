#!/usr/bin/env bash
# Installs the build into a folder of its own, as a user's `cmake --install` would, and runs a
# test against the installed program: run_installed.sh BUILD_DIR TEST [ARGUMENTS...]; the
# test gets the installed executable's path as its first argument.
set -euo pipefail
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
"$@" "$prefix/bin/plenova"
