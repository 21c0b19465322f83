# cmake -DOUTPUT=FILE -DINPUTS=A;B;... -P concatenate.cmake
# Writes the inputs one after another into OUTPUT.
set(text "")
foreach(input IN LISTS INPUTS)
    file(READ "${input}" part)
    string(APPEND text "${part}")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
