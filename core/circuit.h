#pragma once

// The circuits; what the program knows of each is in its description
// (core/circuitregistry.h).
enum class Circuit { Multiplication1, Multiplication2, Division, Encoder };
