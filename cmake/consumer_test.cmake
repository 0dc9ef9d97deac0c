# Installs the build, moves the installed tree, builds the consumer project
# against it with find_package and runs its programs and the installed
# example from another folder. Any failure stops with a message.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY ${KOR_WORK_DIR})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${KOR_WORK_DIR})
file(MAKE_DIRECTORY ${KOR_WORK_DIR})
run("install" ${CMAKE_COMMAND} --install ${KOR_BUILD_DIR} --prefix ${KOR_WORK_DIR}/staged)
# The tree is relocatable: nothing in it refers to where it was installed.
file(RENAME ${KOR_WORK_DIR}/staged ${KOR_WORK_DIR}/prefix)

run("configure the consumer" ${CMAKE_COMMAND} -S ${KOR_CONSUMER_SOURCE} -B ${KOR_WORK_DIR}/build
    -G ${KOR_GENERATOR} -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${KOR_WORK_DIR}/prefix
    -DCMAKE_C_COMPILER=${KOR_C_COMPILER} -DCMAKE_CXX_COMPILER=${KOR_CXX_COMPILER}
    -DCONSUMER_FORTRAN=${KOR_FORTRAN})
run("build the consumer" ${CMAKE_COMMAND} --build ${KOR_WORK_DIR}/build)
run("the C consumer" ${KOR_WORK_DIR}/build/consumer_c)
message(STATUS "${output}")
if(KOR_FORTRAN)
  run("the Fortran consumer" ${KOR_WORK_DIR}/build/consumer_fortran)
  message(STATUS "${output}")
endif()
run("the installed example" ${KOR_WORK_DIR}/prefix/bin/kornotaria_example)
if(NOT output MATCHES "^project: [^\n]*/share/KorNotaria/projects/default \\(lengths in millimetres\\)\nstandards: ISO, ANSI, JIS, DIN\n")
  message(FATAL_ERROR "the installed example did not find its project:\n${output}")
endif()
