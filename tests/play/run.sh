#!/usr/bin/env bash
# run.sh TAVO_PLAY SCRIPT: plays a script in a fresh data directory. A line "# options: ..." in it
# adds to the driver's options; paths there start from this folder.
set -euo pipefail
driver=$(realpath "$1")
script=$(realpath "$2")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
read -ra options <<<"$(sed -n 's/^# options: //p' "$script")"
cd "$(dirname "$0")"
TZ=Asia/Shanghai "$driver" --data-dir "$data" "${options[@]}" "$script"
