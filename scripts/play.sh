#!/usr/bin/env bash
# Installs what is missing, builds the game (only the game: the tests and
# benchmarks are built by scripts/test.sh and the release preset) and starts it.
# Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quillhaven
exec build/release/quillhaven "$@"
