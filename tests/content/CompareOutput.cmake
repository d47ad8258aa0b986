# Runs PROGRAM with ARGS (a list) and fails unless it exits with EXIT_CODE and prints exactly
# the text of the file EXPECTED.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE output)
file(READ ${EXPECTED} expected)
if(NOT code EQUAL EXIT_CODE)
  message(FATAL_ERROR "${PROGRAM} exited with ${code}, expected ${EXIT_CODE}; it printed:\n${output}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed:\n${output}\nexpected:\n${expected}")
endif()
