#!/bin/sh
# Every include of the program points down its layers: the search and the
# document (formulas, paragraphs, their renderers) include only
# themselves; the sheets and the console, side by side above the search,
# the search and themselves; the practice checks the sheets and the
# document; the kinds of exercise the sheets, the document and the
# practice checks; the documents the kinds; geraden-blatt's layer the documents and the
# console; each main its own layer and the console. The page's core
# functions include up to the practice checks and the documents. Prints
# each include that breaks this and fails.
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
check "$src/document/*" document
check "$src/sheets/*" search sheets
check "$src/console/*" search console
check "$src/kinds/*.* $src/kinds/*/*" search sheets document practice kinds
check "$src/practice/*" search sheets document practice
check "$src/documents/*" search sheets document practice kinds documents
check "$src/blatt/*" search sheets document practice kinds documents console blatt
check "$src/main.cpp" console
check "$src/blatt_main.cpp" blatt console
check "$1/web/*.cpp" search sheets document kinds practice documents
[ "$status" -eq 0 ] && echo "every include points down"
exit $status
