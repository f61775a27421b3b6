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

/// Amounts of either sign from 10^-6 to 10^18 in size, one in sixteen of them zero, so that pairs meet with equal
/// powers, nearby ones and gaps too wide to align.
std::vector<Number> RandomOperands()
{
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> exponent(-6, 18);
    std::uniform_int_distribution<int> kind(0, 15);
    std::vector<Number> operands;
    while (operands.size() < OperandCount)
    {
        const int drawn = kind(random);
        const double size = std::pow(10.0, exponent(random));
        operands.emplace_back(drawn == 0 ? 0 : drawn % 2 ? size : -size);
    }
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
