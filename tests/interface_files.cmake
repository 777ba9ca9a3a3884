# The blocks of the shipped files that decset's description of its
# interface makes (the completion's word lists, the manual's synopsis and
# lists): checked, or with MODE=--write written anew.
#   cmake -DDECSET=... -DGENERATOR=... -DWORK=... -DMODE=--check|--write
#         "-DFILES=a|b" -P interface_files.cmake
string(REPLACE "|" ";" FILES "${FILES}")
execute_process(COMMAND ${DECSET} --describe
                OUTPUT_FILE ${WORK}/describe.json RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "decset --describe failed")
endif()
execute_process(COMMAND ${GENERATOR} ${WORK}/describe.json ${MODE} ${FILES}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the files made from decset --describe differ: build "
                      "the target interface_files_write to write them anew")
endif()
