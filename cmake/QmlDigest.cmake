# cmake -DFILES=LIST -DOUTPUT=FILE -P QmlDigest.cmake: writes to FILE the digest of the QML that the file LIST names,
# one path a line, by the name and the contents of each (the QML, and the headers of the types it builds on). The game
# keeps the QML that Qt compiles in a folder of this digest, so that no form of the QML is taken from a cache that
# another form wrote.
file(STRINGS ${FILES} files)
set(names_and_contents "")
foreach(file IN LISTS files)
  file(SHA256 ${file} digest)
  cmake_path(GET file FILENAME name)
  string(APPEND names_and_contents "${name} ${digest}\n")
endforeach()
string(SHA256 digest "${names_and_contents}")
string(SUBSTRING ${digest} 0 20 digest)
file(WRITE ${OUTPUT} "${digest}\n")
