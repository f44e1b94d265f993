#!/usr/bin/env bash
# Runs two builds of the program over every file in tests/data/, in every
# mode (a conversion with the file's own register program or ZSNES's
# MIXED as the ROM, --info, --picture, --resume-rom), and says where their
# messages, statuses or written files differ: a change that should change
# no output is held to that.
#   tests/support/same_outputs.sh BEFORE_PROGRAM AFTER_PROGRAM
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
data=$(realpath "$(dirname "$0")/../data")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The ROM a state of a register program goes with; MIXED for the others.
rom_of() {
    case "$(basename "$1")" in
    REGTEST_EDGE*) echo "$data/zsnes/REGTEST_EDGE.sfc" ;;
    REGTEST_IDX8*) echo "$data/zsnes/REGTEST_IDX8.sfc" ;;
    *) echo "$data/zsnes/REGTEST_MIXED.sfc" ;;
    esac
}

# One run of one build in a folder of its own: status, messages (the
# folder's name taken out) and every file written.
run() {
    local program=$1 dir=$2
    shift 2
    rm -rf "$dir" && mkdir -p "$dir"
    local status=0
    (cd "$dir" && "$program" "$@" >"$dir.out" 2>&1 </dev/null) || status=$?
    echo "status $status" >>"$dir.out"
    sed -i "s#$dir/##g" "$dir.out"
}

runs=0
differ=0
while IFS= read -r file; do
    rom=$(rom_of "$file")
    while IFS='|' read -r mode args; do
        # shellcheck disable=SC2086
        eval "set -- $args"
        run "$before" "$work/before" "$@"
        run "$after" "$work/after" "$@"
        runs=$((runs + 1))
        if ! cmp -s "$work/before.out" "$work/after.out" || ! diff -r "$work/before" "$work/after" >/dev/null; then
            differ=$((differ + 1))
            echo "DIFFERS: $mode $file"
            diff "$work/before.out" "$work/after.out" | head -5 || true
        fi
    done <<MODES
convert|"$file" "$rom" OUT.S01
info|--info "$file"
picture|--picture "$file" OUT.png "$rom"
resume-rom|--resume-rom "$file" "$rom" OUT.sfc
MODES
done < <(find "$data" -type f ! -name '*.md' ! -name '*.tsv' ! -name '*.json' | sort)
echo "$runs runs, $differ differ"
[ "$differ" -eq 0 ]
