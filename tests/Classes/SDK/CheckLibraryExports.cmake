# cmake -DLIBRARY=libvelunor.so -DNM=nm -P CheckLibraryExports.cmake: fails unless every entry
# point a host looks up by name is a defined, exported function of the library.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
set(missing "")
foreach(name
    JNI_OnLoad
    Java_org_velunor_AppActivity_watchVideoComplete
    Java_org_velunor_AppActivity_getContentDesignSize
    velunorLibraryLoaded
    velunorWatchVideoComplete
    velunorGetContentDesignSize)
  if(NOT symbols MATCHES "[0-9a-f]+ T ${name}\n")
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${LIBRARY} does not export: ${missing}")
endif()
message(STATUS "${LIBRARY} exports every host entry point")
