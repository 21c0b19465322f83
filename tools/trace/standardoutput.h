#pragma once

// The trace's standard output. A closed one (">&-") must be found before
// anything opens a file: the file would take descriptor 1, and the output
// would go into it, or fail with a misleading error.
namespace StandardOutput {

// True where descriptor 1 is closed; it is then held on /dev/null so that
// no file opened later takes its place.
bool holdIfClosed();

} // namespace StandardOutput
