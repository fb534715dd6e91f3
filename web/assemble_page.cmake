# Puts the page's parts into its markup, giving one HTML file that needs
# nothing else: cmake -DPAGE=page.html "-DPARTS=NAME=file;..." -DNODE=node
# -DOUTPUT=out.html -P assemble_page.cmake replaces each @NAME@ of the
# markup by the contents of its file; a WebAssembly module (.wasm) goes in
# compressed with gzip and written in base64, which node does: the fewer
# bytes the page has, the sooner a browser shows its first words.
cmake_minimum_required(VERSION 3.25)
file(READ "${PAGE}" page)
foreach(part IN LISTS PARTS)
  string(FIND "${part}" "=" at)
  string(SUBSTRING "${part}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${part}" ${at} -1 path)
  if(path MATCHES "\\.wasm$")
    execute_process(
      COMMAND "${NODE}" -e "process.stdout.write(require('zlib').gzipSync(require('fs').readFileSync(process.argv[1]),{level:9}).toString('base64'))" "${path}"
      OUTPUT_VARIABLE text
      RESULT_VARIABLE failed)
    if(failed OR text STREQUAL "")
      message(FATAL_ERROR "could not write ${path} compressed in base64")
    endif()
  else()
    file(READ "${path}" text)
  endif()
  # Every part sits in a script or style element, which would end at
  # "</script" or "</style".
  string(REPLACE "</script" "<\\/script" text "${text}")
  string(REPLACE "</style" "<\\/style" text "${text}")
  string(FIND "${page}" "@${name}@" place)
  if(place LESS 0)
    message(FATAL_ERROR "${PAGE} has no place for ${name}")
  endif()
  string(REPLACE "@${name}@" "${text}" page "${page}")
endforeach()
file(WRITE "${OUTPUT}" "${page}")
