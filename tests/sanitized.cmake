# Configures and builds the sanitized data code, probe and damaged-file tests
# in BINARY_DIR and runs the tests; any sanitizer report fails them.
foreach(var SOURCE_DIR BINARY_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGV}")
  endif()
endfunction()

if(NOT EXISTS ${BINARY_DIR}/build.ninja)
  # Unoptimised: the tests run in seconds, the compile is what takes time.
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZM_SANITIZE=ON)
endif()
run(${CMAKE_COMMAND} --build ${BINARY_DIR} -j4 --target zm_damaged_file_tests zumorin-probe)
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=0:exitcode=86")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1:exitcode=86")
run(${BINARY_DIR}/tests/zm_damaged_file_tests)
