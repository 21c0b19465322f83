// Every circuit against PARI/GP: the results of random runs, initial
// contents and all, worked out by gp's own polynomial arithmetic over
// GF(2), apart from this program and from its GF(2) model. gp comes from
// Debian's pari-gp (tools/install-deps.sh tests); the test fails without it.

#include "problem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

using gf2::Poly;

// What each circuit computes, as a gp function of k, n and g(x), a(x) and
// c(x) given as bit masks, that prints the result's bits as numbers: b(x),
// and r(x) where there is one.
struct PariCircuit {
    Circuit circuit;
    const char *function;
};

constexpr const char *kPrelude = "P(v) = Mod(1, 2) * Pol(binary(v));\n"
                                 "B(p) = subst(lift(p), x, 2);\n";

const PariCircuit kPari[] = {
    {Circuit::Multiplication1, "mul1(k, n, g, a, c) = print(B(((P(a) + x^(n+1) * P(c)) * P(g)) % x^(n+k+1)));\n"},
    {Circuit::Multiplication2, "mul2(k, n, g, a, c) = print(B(P(a) * P(g) + x^(n+1) * P(c)));\n"},
    {Circuit::Division, "div(k, n, g, a, c) = my(d = divrem(P(a) + x^(n+1) * P(c), P(g)));"
                        " print(B(d[1]), \" \", B(d[2]));\n"},
    {Circuit::Encoder, "enc(k, n, g, a, c) = my(r = (x^k * P(a) + x^(n+1) * P(c)) % P(g));"
                       " print(B(x^k * P(a) + r), \" \", B(r));\n"},
};

struct Task {
    Circuit circuit;
    Problem problem;
};

struct GpRun {
    int status = -1; // as pclose gives it
    std::string output;
};

// Runs the script in gp, for a minute at most.
GpRun runGp(const std::string &script)
{
    char path[] = "/tmp/lsc-pari-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return {};
    close(fd);
    std::ofstream(path) << script;
    GpRun run;
    const std::string command = std::string("timeout 60 gp -q -f --default parisize=64000000 < ") + path;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.output.append(buffer, got);
        run.status = pclose(pipe);
    }
    std::remove(path);
    return run;
}

TEST(Pari, EveryCircuitAsGpComputesIt)
{
    std::mt19937 random(2026);
    std::vector<Task> tasks;
    std::string script = kPrelude;
    for (const PariCircuit &circuit : kPari) {
        script += circuit.function;
        for (int i = 0; i < 250; ++i) {
            Problem p;
            p.k = 1 + static_cast<int>(random() % 10);
            p.n = static_cast<int>(random() % 11);
            p.g = random() & ((Poly{2} << p.k) - 1);
            SharedState state;
            load(state, p);
            // g_k, and then g_0, where the circuit runs only with them.
            if (CircuitRegistry::of(circuit.circuit).refusal(state))
                p.g |= Poly{1} << p.k;
            load(state, p);
            if (CircuitRegistry::of(circuit.circuit).refusal(state))
                p.g |= 1;
            p.a = random() & ((Poly{2} << p.n) - 1);
            p.init = i % 3 == 0 ? static_cast<unsigned>(random() % (1u << p.k)) : 0;
            tasks.push_back({circuit.circuit, p});
        }
    }
    for (const Task &task : tasks) {
        const Problem &p = task.problem;
        script += std::string(CircuitRegistry::of(task.circuit).traceName) + "(" + std::to_string(p.k) + ", " +
                  std::to_string(p.n) + ", " + std::to_string(p.g) + ", " + std::to_string(p.a) + ", " +
                  std::to_string(p.init) + ");\n";
    }
    script += "quit\n";

    const GpRun gp = runGp(script);
    ASSERT_EQ(gp.status, 0) << "gp did not run to its end (is pari-gp installed?):\n" << gp.output;
    std::istringstream lines(gp.output);
    std::string line;
    for (const Task &task : tasks) {
        const Problem &p = task.problem;
        const char *name = CircuitRegistry::of(task.circuit).traceName;
        SCOPED_TRACE(::testing::Message() << name << " k " << p.k << " g " << p.g << " n " << p.n << " a " << p.a
                                          << " init " << p.init);
        ASSERT_TRUE(std::getline(lines, line)) << "gp gave no answer";
        std::istringstream numbers(line);
        Poly b = 0;
        Poly r = 0;
        ASSERT_TRUE(numbers >> b) << line;
        const bool withRemainder = CircuitRegistry::of(task.circuit).leavesRemainder();
        if (withRemainder) {
            ASSERT_TRUE(numbers >> r) << line;
        }

        SharedState state;
        load(state, p);
        const std::unique_ptr<ClockedEngine> engine = makeEngine(task.circuit, state);
        runToEnd(*engine);
        ASSERT_TRUE(engine->runEnded());
        EXPECT_EQ(gf2::fromExponents(engine->resultTerms()), b);
        EXPECT_EQ(gf2::fromExponents(engine->remainderTerms()), r);
    }
    EXPECT_FALSE(std::getline(lines, line)) << "gp said more: " << line;
}

} // namespace
