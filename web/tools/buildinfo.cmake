# cmake -DOUTPUT=FILE -DVERSION=X.Y -DCONTACTS=A;B;C -P buildinfo.cmake
# Writes the data script of the about page: the version, today's date as
# the program's about page writes it, and the contacts. Run at every build;
# the file is rewritten only when its content changes.
string(TIMESTAMP date "%d.%m.%y")
list(TRANSFORM CONTACTS PREPEND "\"")
list(TRANSFORM CONTACTS APPEND "\"")
list(JOIN CONTACTS "," contacts)
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
lscData("build", {"version":"@VERSION@","date":"@date@","contacts":[@contacts@]});
]])
