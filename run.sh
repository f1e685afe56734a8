#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the main program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

build_dir=${BUILD_DIR:-build}
export CCACHE_DIR=${CCACHE_DIR:-$PWD/.cache/ccache}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDA_TESTS=OFF
cmake --build "$build_dir" -j "$(nproc)"

program="$build_dir/bid/Quenda"
if [ -x "$program" ]; then
  exec "$program" "$@"
fi
echo "The suite is built in $build_dir; the main program Quenda is not part of it yet."
