#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export CCACHE_BASEDIR="$root"
build_type=${ZUVKEL_BUILD_TYPE:-RelWithDebInfo}
if [ ! -f "$root/build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
fi
# The program, the tests and the benchmarks; ZUVKEL_BUILD_TARGETS narrows that.
read -r -a targets <<<"${ZUVKEL_BUILD_TARGETS:-all benchmarks}"
cmake --build "$root/build" --parallel "$(nproc)" --target "${targets[@]}"
