#!/usr/bin/env bash
# Runs clang-tidy over every source of the test build, with the checks in .clang-tidy, and fails on any finding.
# Flags go to run-clang-tidy: tools/tidy.sh 'src/economy/.*'
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/packages.sh
install_missing "${test_packages[@]}" clang-tidy-19
cmake --preset test >/dev/null

# clang cannot read the headers that g++ precompiled, nor the flags of g++'s sanitizers, so its commands go without them.
mkdir -p build/tidy
python3 - build/test/compile_commands.json build/tidy/compile_commands.json <<'SCRIPT'
import json, shlex, sys
entries = []
for entry in json.load(open(sys.argv[1])):
    if "cmake_pch" in entry["file"]:
        continue
    words, kept = shlex.split(entry["command"]), []
    while words:
        word = words.pop(0)
        if word == "-include" and words and "cmake_pch" in words[0]:
            words.pop(0)
        elif not word.startswith(("-Winvalid-pch", "-fsanitize", "-fno-sanitize")):
            kept.append(word)
    entries.append(dict(entry, command=shlex.join(kept)))
json.dump(entries, open(sys.argv[2], "w"))
SCRIPT
run-clang-tidy-19 -p build/tidy -quiet -j "$(nproc)" "$@"
