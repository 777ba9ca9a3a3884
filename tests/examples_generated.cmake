# The device-sized example rawbits files are what their generator makes.
#   cmake -DGENERATOR=... -DEXAMPLES=... -DWORK=... -P examples_generated.cmake
foreach(example "XC4003;4003;decdemo3" "XC4005;4005;decdemo5")
  list(GET example 0 device)
  list(GET example 1 seed)
  list(GET example 2 name)
  execute_process(COMMAND ${GENERATOR} ${device} ${seed} ${name}.lca
                          ${WORK}/${name}.rbt RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "make_rawbits failed for ${name}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                          ${WORK}/${name}.rbt ${EXAMPLES}/${name}.rbt
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "examples/${name}.rbt is not what make_rawbits makes")
  endif()
endforeach()
