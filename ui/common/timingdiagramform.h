/*
 * Declares a common base for timing-diagram windows and three subclasses that take no arguments,
 * each fixing its own frame in its constructor.
 */
#pragma once

#include "returnform.h"

// The timing-diagram window of a circuit.
class TimingDiagramForm : public ReturnForm {
    Q_OBJECT

public:
    explicit TimingDiagramForm(const FormFrame &frame);
};

class TForm14 : public TimingDiagramForm {
    Q_OBJECT
public:
    TForm14();
};

class TForm18 : public TimingDiagramForm {
    Q_OBJECT
public:
    TForm18();
};

class TForm17 : public TimingDiagramForm {
    Q_OBJECT
public:
    TForm17();
};
