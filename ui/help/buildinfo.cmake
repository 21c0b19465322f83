# Writes buildinfo.h: the program's version, the date of this build and the
# contacts of the about page. Run at every build; the header is rewritten
# only when its content changes, so that a build on the same day compiles
# nothing again.
#
# Expects OUTPUT, VERSION and CONTACT_1 to CONTACT_3, each a mail address
# or empty for none.
string(TIMESTAMP date "%d.%m.%y")
set(contacts "\"${CONTACT_1}\", \"${CONTACT_2}\", \"${CONTACT_3}\"")
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
#pragma once

// Written by the build (ui/help/buildinfo.cmake); not to be edited.
namespace BuildInfo {
inline constexpr char kVersion[] = "@VERSION@";
inline constexpr char kDate[] = "@date@";
inline constexpr const char *kContacts[] = {@contacts@};
} // namespace BuildInfo
]])
