# Every file a test, the build or the benchmark reads is in the checkout:
# nothing names the folder that may stand beside it.
#   cmake -DSOURCE_DIR=. -P check_no_outside_files.cmake

# Each pattern within its folder: a build folder in the checkout is not searched.
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/cmake/* ${SOURCE_DIR}/src/* ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
     ${SOURCE_DIR}/tests/*.txt ${SOURCE_DIR}/tests/*.cmake ${SOURCE_DIR}/tests/*.sh ${SOURCE_DIR}/web/*.mjs ${SOURCE_DIR}/web/*.js
     ${SOURCE_DIR}/web/*.sh ${SOURCE_DIR}/bench/* ${SOURCE_DIR}/.ci/*)
list(APPEND files CMakeLists.txt)
set(faults "")
foreach(file IN LISTS files)
  if(file MATCHES "node_modules/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} hits REGEX "\\.\\./shared")
  if(hits)
    list(APPEND faults "${file} reads a file beside the checkout")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "nothing reads a file beside the checkout")
