# One spelling for every way of writing an install prefix, so that install
# and uninstall find the same manifest: absolute, without "." or ".." or
# doubled and trailing slashes, and with links resolved where it exists.
function(geraden_prefix_key prefix out)
  file(REAL_PATH "${prefix}" key)
  string(REGEX REPLACE "(.)/+$" "\\1" key "${key}")
  set(${out} "${key}" PARENT_SCOPE)
endfunction()
