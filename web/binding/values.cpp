/*
 * Converts between the core's C++ values and JavaScript values in both directions. Outgoing
 * functions build fresh arrays and objects, the larger ones out of the smaller. Incoming functions
 * check shape and range before a C++ value is returned: numbers all pass through wholeNumber(),
 * lists through integersFrom(), and entriesFrom() combines the degree and coefficient readers. A
 * failed check ends in refuse(), which does not return, so the code after a check may rely on it.
 */
#include "values.h"

#include "core/circuitregistry.h"

#include <cmath>

using emscripten::val;

namespace Values {

val message(const Message &message)
{
    // Nested messages are converted depth first; a message without any gets an empty array, not
    // null. The Values:: qualifier is needed because the parameter hides the function's name.
    val inner = val::array();
    for (const Message &m : message.inner)
        inner.call<void>("push", Values::message(m));
    val object = val::object();
    object.set("context", std::string(message.context));
    object.set("source", std::string(message.source));
    object.set("values", val::array(message.values));
    object.set("inner", inner);
    return object;
}

val message(const std::optional<Message> &message)
{
    return message ? Values::message(*message) : val::null();
}

val integers(const std::vector<int> &values)
{
    return val::array(values);
}

val coefficients(const SharedState::Coefficients &coefficients)
{
    return val::array(coefficients.begin(), coefficients.end());
}

val entries(const SharedState &entries)
{
    val object = val::object();
    object.set("k", entries.k);
    object.set("n", entries.n);
    object.set("g", coefficients(entries.g));
    object.set("a", coefficients(entries.a));
    object.set("initialCells", coefficients(entries.initialCells));
    return object;
}

void refuse(const std::string &what)
{
    val::global("TypeError").new_(std::string("lsc core: ") + what).throw_();
}

namespace {

int wholeNumber(const val &value)
{
    if (!value.isNumber())
        refuse("a whole number expected");
    // NaN and the infinities fail here too.
    const double number = value.as<double>();
    // 2.5 fails the first test, as trunc gives 2; NaN fails it by being unequal to itself, and
    // infinity fails the second. The bound also keeps the cast to int within range.
    if (number != std::trunc(number) || std::abs(number) > 1e9)
        refuse("a whole number expected");
    return static_cast<int>(number);
}

} // namespace

int degreeFrom(const val &value)
{
    const int degree = wholeNumber(value);
    if (degree < 0 || degree > SharedState::kMaxDegree)
        refuse("a degree from 0 to 10 expected");
    return degree;
}

std::vector<int> integersFrom(const val &value)
{
    if (!value.isArray())
        refuse("a list of numbers expected");
    std::vector<int> numbers;
    const int length = value["length"].as<int>();
    for (int i = 0; i < length; ++i)
        numbers.push_back(wholeNumber(value[i]));
    return numbers;
}

SharedState::Coefficients coefficientsFrom(const val &value)
{
    const std::vector<int> numbers = integersFrom(value);
    SharedState::Coefficients coefficients{};
    // Must precede the loop, which indexes numbers by the size of coefficients.
    if (numbers.size() != coefficients.size())
        refuse("11 coefficients expected");
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        if (numbers[i] != 0 && numbers[i] != 1)
            refuse("coefficients 0 and 1 expected");
        coefficients[i] = numbers[i];
    }
    return coefficients;
}

SharedState entriesFrom(const val &value)
{
    // typeof null is "object" in JavaScript, so null needs its own test. An array gets past this
    // line, but its missing k is then refused as not a number.
    if (value.isNull() || value.typeOf().as<std::string>() != "object")
        refuse("entries {k, n, g, a, initialCells} expected");
    return SharedState{.k = degreeFrom(value["k"]),
                       .n = degreeFrom(value["n"]),
                       .g = coefficientsFrom(value["g"]),
                       .a = coefficientsFrom(value["a"]),
                       .initialCells = coefficientsFrom(value["initialCells"])};
}

const CircuitDescription &circuitFrom(const val &name)
{
    // A name that is no string and a name the registry lacks both end as nullptr, so one check
    // refuses both.
    const CircuitDescription *circuit =
        name.isString() ? CircuitRegistry::byTraceName(name.as<std::string>()) : nullptr;
    if (!circuit)
        refuse("the name of a circuit of the registry expected");
    return *circuit;
}

} // namespace Values
