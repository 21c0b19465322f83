// lsc-trace: runs one circuit of the program and prints its state press by
// press, for preparing exercises and answer keys.

#include "core/circuit.h"
#include "polynomial.h"
#include "trace.h"
#include "traceformat.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>

namespace {

constexpr int kUsageError = 2;

int refuse(const QString &option, const std::string &message)
{
    std::cerr << "lsc-trace: " << option.toStdString() << ": " << message << '\n';
    return kUsageError;
}

std::optional<Circuit> circuitNamed(const QString &name)
{
    if (name == QLatin1String("div"))
        return Circuit::Division;
    if (name == QLatin1String("mul1"))
        return Circuit::Multiplication1;
    if (name == QLatin1String("mul2"))
        return Circuit::Multiplication2;
    return std::nullopt;
}

// The pictures are drawn with fonts, which need a QGuiApplication; without
// a display it draws offscreen. The other formats need no more than QtCore.
std::unique_ptr<QCoreApplication> application(int &argc, char *argv[], bool picture)
{
    if (!picture)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("lsc-trace"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LSC_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs one linear switching circuit over GF(2) press by press and prints its state.\n"
        "A polynomial is algebraic (\"x^3 + x + 1\") or a bit string, highest coefficient first "
        "(\"1011\"); the length of a bit string fixes the degree."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption circuitOption(QStringLiteral("circuit"),
                                           QStringLiteral("div, mul1 or mul2."), QStringLiteral("circuit"));
    const QCommandLineOption gOption(QStringLiteral("g"), QStringLiteral("The polynomial g(x), degree 1..10."),
                                     QStringLiteral("poly"));
    const QCommandLineOption aOption(QStringLiteral("a"), QStringLiteral("The polynomial a(x), degree 0..10."),
                                     QStringLiteral("poly"));
    const QCommandLineOption initOption(
        QStringLiteral("init"),
        QStringLiteral("Initial contents of cells 1..k as bits, cell 1 first, or \"ones\" (default all 0)."),
        QStringLiteral("cells"));
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          QStringLiteral("text, csv, json, wavedrom, or the timing diagram as a "
                                                                         "picture: svg or png (default text)."),
                                          QStringLiteral("format"), QStringLiteral("text"));
    const QCommandLineOption cellOption(
        QStringLiteral("cell"),
        QStringLiteral("Adds the levels that the standard-cell view of this cell (1..k) shows at every press."),
        QStringLiteral("cell"));
    const QList<QCommandLineOption> valueOptions = {circuitOption, gOption, aOption, initOption, formatOption,
                                                    cellOption};
    parser.addOptions(valueOptions);
    const bool parsed = parser.parse(arguments);
    TraceFormat format = TraceFormat::Text;
    const bool formatKnown = parseTraceFormat(parser.value(formatOption).toStdString(), format);
    const std::unique_ptr<QCoreApplication> app = application(argc, argv, formatKnown && isPicture(format));
    if (!parsed)
        return refuse(QStringLiteral("usage"), parser.errorText().toStdString());
    // The tool has no Qt specific options, so --help-all shows the same help.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    for (const QCommandLineOption &option : valueOptions) {
        const QString name = QStringLiteral("--") + option.names().first();
        const QStringList values = parser.values(option);
        if (values.size() > 1)
            return refuse(name, "given more than once");
        // No value of any option starts with '-': this is the next option,
        // taken as the value because the value itself was left out.
        if (parser.isSet(option) && values.first().startsWith(QLatin1Char('-')))
            return refuse(name, "value missing before '" + values.first().toStdString() + "'");
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("usage"), "unexpected argument '"
                                                   + parser.positionalArguments().first().toStdString() + "'");

    const std::optional<Circuit> circuit = circuitNamed(parser.value(circuitOption));
    if (!circuit)
        return refuse(QStringLiteral("--circuit"), "expected div, mul1 or mul2, got '"
                                                       + parser.value(circuitOption).toStdString() + "'");

    SharedState state;
    const struct {
        const QCommandLineOption &option;
        int &degree;
        SharedState::Coefficients &coefficients;
    } polynomials[] = {{gOption, state.k, state.g}, {aOption, state.n, state.a}};
    for (const auto &p : polynomials) {
        const QString name = QStringLiteral("--") + p.option.names().first();
        if (!parser.isSet(p.option))
            return refuse(name, "missing");
        const PolynomialParse parse = parsePolynomial(parser.value(p.option).toStdString());
        if (!parse.error.empty())
            return refuse(name, parse.error);
        p.degree = parse.polynomial.degree;
        p.coefficients = parse.polynomial.coefficients;
    }
    if (const std::optional<std::string> refusal = circuitRefusal(state, *circuit))
        return refuse(QStringLiteral("--g"), *refusal);

    if (parser.isSet(initOption)) {
        const QString init = parser.value(initOption);
        if (init == QLatin1String("ones")) {
            for (int i = 0; i < state.k; ++i)
                state.initialCells[i] = 1;
        } else {
            if (init.size() != state.k)
                return refuse(QStringLiteral("--init"), "expected " + std::to_string(state.k)
                                                            + " bits, one per cell, or 'ones'");
            for (int i = 0; i < state.k; ++i) {
                if (init[i] != QLatin1Char('0') && init[i] != QLatin1Char('1'))
                    return refuse(QStringLiteral("--init"), "cells are set with the bits 0 and 1 only");
                state.initialCells[i] = init[i] == QLatin1Char('1');
            }
        }
    }

    if (!formatKnown)
        return refuse(QStringLiteral("--format"), "expected text, csv, json, wavedrom, svg or png, got '"
                                                      + parser.value(formatOption).toStdString() + "'");

    int cell = 0;
    if (parser.isSet(cellOption)) {
        bool number = false;
        cell = parser.value(cellOption).toInt(&number);
        if (!number || cell < 1 || cell > state.k)
            return refuse(QStringLiteral("--cell"), "expected a cell from 1 to " + std::to_string(state.k) + ", got '"
                                                        + parser.value(cellOption).toStdString() + "'");
    }

    writeTrace(std::cout, traceRun(*circuit, state, cell), format);
    if (!std::cout.flush()) {
        std::cerr << "lsc-trace: cannot write the output: " << (errno != 0 ? std::strerror(errno) : "failed")
                  << '\n';
        return 1;
    }
    return 0;
}
