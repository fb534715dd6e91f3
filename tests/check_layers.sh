#!/bin/sh
# Every include of the program points down its layers: the search includes
# only the search; the sheets and the console, side by side above it, the
# search and themselves; the practice checks and the documents the sheets;
# geraden-blatt's layer the documents and the console; each main its own
# layer and the console. The page's core functions include up to the
# practice checks and the documents. Prints each include that breaks this
# and fails.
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
check "$src/documents/*" search sheets documents
check "$src/blatt/*" search sheets documents console blatt
check "$src/main.cpp" console
check "$src/blatt_main.cpp" blatt console
check "$1/web/*.cpp" search sheets practice documents
[ "$status" -eq 0 ] && echo "every include points down"
exit $status
