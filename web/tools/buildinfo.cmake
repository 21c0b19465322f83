# cmake -DOUTPUT=FILE -DVERSION=X.Y -DPROGRAM=X.Y.Z -DCONTACTS=A;B;C -P buildinfo.cmake
# Writes the data script of the about page and the run records: the
# version, today's date as the program's about page writes it, the
# contacts, and the version a run record names. Run at every build;
# the file is rewritten only when its content changes.
# A contact left empty keeps its place in the list.
cmake_policy(SET CMP0007 NEW)
string(TIMESTAMP date "%d.%m.%y")
list(TRANSFORM CONTACTS PREPEND "\"")
list(TRANSFORM CONTACTS APPEND "\"")
list(JOIN CONTACTS "," contacts)
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
lscData("build", {"version":"@VERSION@","program":"@PROGRAM@","date":"@date@","contacts":[@contacts@]});
]])
