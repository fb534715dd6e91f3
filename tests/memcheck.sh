#!/bin/sh
# Runs the program under valgrind memcheck twice, over the default range and
# over -7..7 with many more exercises: both runs must be free of errors and
# leaks, and use the same heap, however many exercises they show.
set -eu
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

heap_use() {
	printf "$1" | valgrind --leak-check=full --errors-for-leak-kinds=all \
		--error-exitcode=3 --log-file="$log" "$program" >/dev/null
	sed -n 's/^==[0-9]*== *total heap usage: //p' "$log"
}

short=$(heap_use '')
long=$(heap_use 'j\n-7\n7\n')
echo "default range: $short"
echo "range -7..7:   $long"
[ -n "$short" ] && [ "$short" = "$long" ]
