# A script that cannot be read whole ends tessimo-replay with status 2, a message and no
# transcript: a read error, a device that never ends, a pipe with no writer, a folder, a missing
# file.
# Called as: cmake -DREPLAY=<tessimo-replay> -DFOLDER=<scratch folder> -P unreadable_scripts.cmake
cmake_minimum_required(VERSION 3.20)
file(MAKE_DIRECTORY ${FOLDER})
set(scripts /proc/self/mem /dev/zero ${FOLDER} ${FOLDER}/missing.script)
# One byte over the limit, in a plain file.
string(REPEAT "#" 1024 line)
string(REPEAT "${line}" 1024 big)
file(WRITE ${FOLDER}/big.script "${big}#")
list(APPEND scripts ${FOLDER}/big.script)
file(REMOVE ${FOLDER}/pipe.script)
execute_process(COMMAND mkfifo ${FOLDER}/pipe.script RESULT_VARIABLE made)
if(made EQUAL 0)
  list(APPEND scripts ${FOLDER}/pipe.script)
endif()
set(report "")
foreach(script ${scripts})
  execute_process(COMMAND ${REPLAY} ${script}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 20)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^tessimo-replay : ")
    string(APPEND report "${script}: status ${status}, output \"${out}\", message \"${err}\"\n")
  endif()
endforeach()
if(report)
  message(FATAL_ERROR "unreadable scripts:\n${report}")
endif()
