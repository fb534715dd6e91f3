#!/bin/sh
# The Windows guide's recipe for saving all exercises, taken from its text
# and run line by line in Wine's cmd: the answer file written by echo, then
# the program reading it, must give what the native program writes for the
# same answers.
#   windows_recipe.sh LIESMICH.txt WINE-RUN PROGRAM.exe NATIVE-PROGRAM
set -eu
guide=$1
wine_run=$2
exe=$3
native=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/geraden-aufgaben.exe"
# The recipe's lines are indented by four spaces in the guide.
sed -n -e 's/^    \(>>\{0,1\} antworten\.txt echo .*\)$/\1/p' \
	-e 's/^    \(geraden-aufgaben\.exe < antworten\.txt > aufgaben\.txt\)$/\1/p' \
	"$guide" >"$work/recipe"
lines=$(wc -l <"$work/recipe")
if [ "$lines" -ne 4 ]; then
	echo "expected four lines of the recipe in $guide, found $lines:" >&2
	cat "$work/recipe" >&2
	exit 1
fi
cd "$work"
while IFS= read -r line; do
	echo "cmd> $line"
	status=0
	"$wine_run" cmd /c "$line" || status=$?
	if [ "$status" -ne 0 ]; then
		echo "the line ended with status $status" >&2
		exit 1
	fi
done <recipe
printf 'j\n1\n12\n' | "$native" >expected.txt
if ! cmp expected.txt aufgaben.txt; then
	echo "aufgaben.txt differs from the native program's output" >&2
	exit 1
fi
echo "aufgaben.txt: $(grep -c 'sind identisch' aufgaben.txt) exercises, as on Linux"
