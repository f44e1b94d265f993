# Configures the project into fresh folders with every program that could
# fetch something (apt-get, curl, wget, git, npm) replaced by one that only
# leaves a mark, and checks that none was run: once with the tests on, once
# as a machine without GoogleTest configures it (the program alone).
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P check_configure.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(FAKE_BIN ${WORK_DIR}/bin)
set(MARK ${WORK_DIR}/fetched)
file(MAKE_DIRECTORY ${FAKE_BIN})
foreach(program apt-get apt curl wget git npm)
  file(WRITE ${FAKE_BIN}/${program} "#!/bin/sh\necho \"${program} $*\" >> '${MARK}'\nexit 1\n")
  file(CHMOD ${FAKE_BIN}/${program} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

foreach(run tests-on no-googletest)
  set(extra "")
  if(run STREQUAL "no-googletest")
    set(extra -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${FAKE_BIN}:$ENV{PATH}"
                          ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/${run} ${extra}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring (${run}) failed with ${status}:\n${output}\n${errors}")
  endif()
  if(EXISTS ${MARK})
    file(READ ${MARK} fetched)
    message(FATAL_ERROR "configuring (${run}) ran a program that fetches:\n${fetched}")
  endif()
  if(run STREQUAL "no-googletest" AND NOT output MATCHES "GoogleTest was not found")
    message(FATAL_ERROR "configuring without GoogleTest did not say the tests are off:\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
