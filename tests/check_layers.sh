#!/bin/sh
# Every include of the program points down its layers: the search includes
# only the search; the sheets and the console, side by side above it, the
# search and themselves; the practice checks the sheets below them; main
# the console. Prints each include that breaks
# this and fails.
#   sh check_layers.sh SOURCE-DIR
src=$1/src
status=0
check() { # check FOLDER-OR-FILE ALLOWED-FOLDERS...
	where=$1
	shift
	allowed=$(printf '%s/|' "$@")
	allowed=${allowed%|}
	wrong=$(grep -Hn '#include "' $where | grep -Ev "#include \"($allowed)")
	if [ -n "$wrong" ]; then
		echo "$wrong"
		status=1
	fi
}
check "$src/search/*" search
check "$src/sheets/*" search sheets
check "$src/console/*" search console
check "$src/practice/*" search sheets practice
check "$src/main.cpp" console
check "$1/web/*.cpp" search sheets practice
[ "$status" -eq 0 ] && echo "every include points down"
exit $status
