#!/usr/bin/env bash
# Sets up, builds the test build (AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
# shellcheck source=scripts/setup-packages.sh
. scripts/setup-packages.sh

ensure_packages "${HOLTWINDER_BUILD_PACKAGES[@]}" "${HOLTWINDER_TEST_PACKAGES[@]}"
# Line tables are all the debug information the sanitizers' reports need (file, line, function);
# full debug information would double the size of every object and the time to link it. -Og
# keeps the code as written for a debugger and the sanitizers, and both compiles and runs it
# faster than no optimisation at all. The unity build compiles the files of a target together a
# few at a time, so that the templates of Qt, GoogleTest and the standard library are compiled
# once for them.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -Og" -DHOLTWINDER_TESTS=ON \
  -DHOLTWINDER_SANITIZE=ON -DHOLTWINDER_WERROR=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-test -j2
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 "$@"
