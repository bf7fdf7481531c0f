# Runs one screen script as a player's session would: a fresh save folder, the pictures written to
# a fresh working folder. cmake -DGAME=... -DSCRIPT=... -DOUT=... -P RunScreenScript.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/save")
execute_process(
  COMMAND "${GAME}" --headless --save-dir "${OUT}/save" --script "${SCRIPT}"
  WORKING_DIRECTORY "${OUT}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${result})")
endif()
