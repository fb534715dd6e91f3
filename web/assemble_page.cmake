# Puts the compiled program into the page, giving one HTML file that needs
# nothing else: cmake -DPAGE=page.html -DPROGRAM=program.js
# -DOUTPUT=out.html -P assemble_page.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${PAGE}" page)
file(READ "${PROGRAM}" program)
# The program sits in a script element, which would end at "</script".
string(REPLACE "</script" "<\\/script" program "${program}")
string(FIND "${page}" "@PROGRAM@" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no place for the program")
endif()
string(REPLACE "@PROGRAM@" "${program}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
