# cmake -DSCRIPT=QmlDigest.cmake -DWORK=FOLDER -P qml_digest_test.cmake: the digest of the QML changes with any file's
# contents or name, and with nothing else.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(digest_of out)
  set(list ${WORK}/files.txt)
  set(lines "")
  foreach(file IN LISTS ARGN)
    string(APPEND lines "${WORK}/${file}\n")
  endforeach()
  file(WRITE ${list} "${lines}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DFILES=${list} -DOUTPUT=${WORK}/digest -P ${SCRIPT}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${WORK}/digest digest)
  set(${out} "${digest}" PARENT_SCOPE)
endfunction()

function(expect what a b)
  if((what STREQUAL "same" AND NOT a STREQUAL b) OR (what STREQUAL "different" AND a STREQUAL b))
    message(FATAL_ERROR "expected the ${what} digest: '${a}' and '${b}'")
  endif()
endfunction()

file(WRITE ${WORK}/Card.qml "Item { property int level }\n")
file(WRITE ${WORK}/Page.qml "Card { level: 1 }\n")
digest_of(first Card.qml Page.qml)
if(NOT first MATCHES "^[0-9a-f]+\n$")
  message(FATAL_ERROR "not a digest: '${first}'")
endif()

# The base type gains a property; the file that builds on it is unchanged.
file(WRITE ${WORK}/Card.qml "Item { property int level; property bool lit }\n")
digest_of(grown Card.qml Page.qml)
expect(different "${first}" "${grown}")

file(WRITE ${WORK}/Card.qml "Item { property int level }\n")
digest_of(again Card.qml Page.qml)
expect(same "${first}" "${again}")

# The same text under another name is another type.
file(RENAME ${WORK}/Page.qml ${WORK}/Screen.qml)
digest_of(renamed Card.qml Screen.qml)
expect(different "${first}" "${renamed}")

file(REMOVE_RECURSE ${WORK})
