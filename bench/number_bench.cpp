#include "foundation/number/number.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

using Velmora::Number;

namespace
{
constexpr std::size_t OperandCount = 4096;

std::vector<Number> RandomOperands()
{
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> exponent(0, 12);
    std::vector<Number> operands;
    while (operands.size() < OperandCount)
        operands.emplace_back(std::pow(10.0, exponent(random)));
    return operands;
}

/// The partners shift by one each round, so that the processor cannot learn the sequence of pairs.
template <class Operation>
void OverChangingPairs(benchmark::State& state)
{
    const std::vector<Number> operands = RandomOperands();
    std::size_t step = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        auto result =
            Operation()(operands[step % OperandCount], operands[(step + step / OperandCount + 1) % OperandCount]);
        benchmark::DoNotOptimize(result);
        ++step;
    }
}

BENCHMARK(OverChangingPairs<std::plus<>>)->Name("Number/Add");
BENCHMARK(OverChangingPairs<std::multiplies<>>)->Name("Number/Multiply");
BENCHMARK(OverChangingPairs<std::less<>>)->Name("Number/Compare");
}
