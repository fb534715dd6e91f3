#!/bin/sh
# Lists the DLLs that a Windows program imports and fails when one of them
# is not part of Windows itself (a C++ or GCC runtime DLL, say).
set -eu
objdump=$1
program=$2
dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
echo "imports:" $dlls
[ -n "$dlls" ] || { echo "no imports found" >&2; exit 1; }
for dll in $dlls; do
	case $(printf '%s' "$dll" | tr '[:upper:]' '[:lower:]') in
	kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-crt-*.dll) ;;
	*) echo "imports $dll, which Windows does not ship" >&2; exit 1 ;;
	esac
done
