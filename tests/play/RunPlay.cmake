# Runs one play: the desktop host PROGRAM, headless, on the fresh data folder DATA, with the
# random seed 1 and the script PLAY. Passes when the host exits with 0; otherwise shows what the
# host printed and the script line that failed. A play that starts from a saved game has its
# store beside it: NAME.store.json becomes the fresh folder's KeyValueStore.json.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
string(REGEX REPLACE "\\.play$" ".store.json" store ${PLAY})
if(EXISTS ${store})
  file(COPY_FILE ${store} ${DATA}/KeyValueStore.json)
endif()
execute_process(
  COMMAND ${PROGRAM} --headless --data ${DATA} --seed 1 --script ${PLAY}
  RESULT_VARIABLE code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(code EQUAL 0)
  return()
endif()

# The host names the failing line as "FILE:N: reason", FILE the play or a road it includes;
# show that line as written, with FILE from the play's folder.
set(failed_line "")
string(REGEX MATCH "velunor: ([^\n]*\\.(play|road)):([0-9]+): " located "${errors}")
if(located)
  set(failed_file ${CMAKE_MATCH_1})
  set(wanted ${CMAKE_MATCH_3})
  file(READ ${failed_file} text)
  set(number 1)
  while(number LESS wanted)
    string(FIND "${text}" "\n" newline)
    if(newline EQUAL -1)
      break()
    endif()
    math(EXPR newline "${newline} + 1")
    string(SUBSTRING "${text}" ${newline} -1 text)
    math(EXPR number "${number} + 1")
  endwhile()
  string(FIND "${text}" "\n" newline)
  string(SUBSTRING "${text}" 0 ${newline} line_text)
  get_filename_component(play_folder ${PLAY} DIRECTORY)
  file(RELATIVE_PATH shown_file ${play_folder} ${failed_file})
  set(failed_line "the play failed at ${shown_file}:${wanted}: ${line_text}\n")
endif()
message(FATAL_ERROR
  "${failed_line}velunor exited with ${code}.\n"
  "--- standard output ---\n${output}"
  "--- standard error ---\n${errors}")
