# Compiles a compiled-help project with chmcmd into OUTPUT.
#   cmake -DCHMCMD=... -DPROJECT_FILE=dir/X.hhp -DOUTPUT=out/Y.chm [-DSCAN=OFF] -P CompileChm.cmake
# SCAN=OFF skips chmcmd's link check, for pages that link outside on purpose.
# The project's "Compiled file" is written to the working directory (chmcmd's
# way) and moved to OUTPUT. chmcmd reports links to missing files and anchors
# only as warnings; here they fail the build, so no broken help is shipped.
foreach(var CHMCMD PROJECT_FILE OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CompileChm.cmake: ${var} is not set")
  endif()
endforeach()

file(STRINGS ${PROJECT_FILE} compiled REGEX "^Compiled file=")
string(REGEX REPLACE "^Compiled file=[ ]*" "" compiled "${compiled}")
string(STRIP "${compiled}" compiled)
if(compiled STREQUAL "" OR compiled MATCHES "[/\\\\]")
  message(FATAL_ERROR "${PROJECT_FILE}: \"Compiled file\" must be a bare file name")
endif()

get_filename_component(outdir ${OUTPUT} DIRECTORY)
set(work ${outdir}/.chmcmd-${compiled})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(scan --html-scan)
if(DEFINED SCAN AND NOT SCAN)
  set(scan --no-html-scan)
endif()
execute_process(COMMAND ${CHMCMD} ${scan} ${PROJECT_FILE}
  WORKING_DIRECTORY ${work}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "(Warning|Error)[^\n]*" problems "${out}\n${err}")
if(NOT result EQUAL 0 OR problems OR NOT EXISTS ${work}/${compiled})
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "chmcmd failed on ${PROJECT_FILE} (exit ${result}):\n${out}\n${err}")
endif()
file(RENAME ${work}/${compiled} ${OUTPUT})
file(REMOVE_RECURSE ${work})
