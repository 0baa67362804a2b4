# Runs tessimo-replay on one scenario script and compares its transcript with NAME.expected.
# Called as: cmake -DREPLAY=<tessimo-replay> -DSCRIPT=<NAME.script> -P run_scenario.cmake
# Current policies, so that an empty line counts as a line of the transcript.
cmake_minimum_required(VERSION 3.20)
if(NOT REPLAY OR NOT SCRIPT)
  message(FATAL_ERROR "run_scenario.cmake needs -DREPLAY and -DSCRIPT")
endif()

get_filename_component(folder ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(expected_file ${folder}/${name}.expected)
if(NOT EXISTS ${expected_file})
  message(FATAL_ERROR "missing expected transcript ${expected_file}")
endif()

# Additions go into a copy of the script's folder, so a run never changes the fixtures.
set(work ${CMAKE_CURRENT_BINARY_DIR}/scenario-${name})
file(REMOVE_RECURSE ${work})
file(COPY ${folder}/ DESTINATION ${work})

execute_process(COMMAND ${REPLAY} ${work}/${name}.script
  OUTPUT_VARIABLE actual RESULT_VARIABLE status ERROR_VARIABLE errors)
file(READ ${expected_file} expected)

# A transcript that ends in an error line ends the tool with status 1.
set(expected_status 0)
if(expected MATCHES "(^|\n)error [^\n]*\n?$")
  set(expected_status 1)
endif()

string(REPLACE "\n" ";" actual_lines "${actual}")
string(REPLACE "\n" ";" expected_lines "${expected}")
list(LENGTH actual_lines actual_count)
list(LENGTH expected_lines expected_count)

set(report "")
set(line 0)
while(line LESS actual_count OR line LESS expected_count)
  set(want "<nothing>")
  set(got "<nothing>")
  if(line LESS expected_count)
    list(GET expected_lines ${line} want)
  endif()
  if(line LESS actual_count)
    list(GET actual_lines ${line} got)
  endif()
  math(EXPR shown "${line} + 1")
  if(NOT "${want}" STREQUAL "${got}")
    string(APPEND report "line ${shown}:\n- ${want}\n+ ${got}\n")
  endif()
  math(EXPR line "${line} + 1")
endwhile()

# The lists above also split at ";": the transcripts must match byte for byte as well.
if(report STREQUAL "" AND NOT actual STREQUAL expected)
  string(APPEND report "the transcripts differ byte for byte\n")
endif()

if(NOT status EQUAL expected_status)
  string(APPEND report "exit status ${status}, expected ${expected_status} ${errors}\n")
endif()
if(report)
  message(FATAL_ERROR "scenario ${name}: transcript differs (- expected, + actual)\n${report}")
endif()
