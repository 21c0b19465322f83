#pragma once

#include <QByteArray>

struct Trace;

enum class PictureFormat { Svg, Png };

// The timing diagram of a run as the diagram window draws it, for a
// teacher's handout: a title line with the circuit and the polynomials, the
// press numbers along the time axis, the viewed cell's levels as further
// rows, at a size that reads well on a printed page. Needs a
// QGuiApplication for the fonts.
QByteArray tracePicture(const Trace &trace, PictureFormat format);
