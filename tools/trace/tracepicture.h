#pragma once

#include <QByteArray>

struct Trace;

enum class PictureFormat { Svg, Png };

// The timing diagram of a run as the diagram window draws it, the name of
// every row at the right of its base line, for a teacher's handout. Needs a
// QGuiApplication for the fonts.
QByteArray tracePicture(const Trace &trace, PictureFormat format);
