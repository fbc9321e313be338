#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using Samples = std::vector<double>;

/// The sample that `share` of all do not exceed.
double percentile(Samples samples, double share);
double median(const Samples &samples);

class Stopwatch
{
public:
    double milliseconds() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

struct Medians
{
    double subject;
    double yardstick;
};

/// Takes the two in turns, so that whatever else the machine does weighs on both alike. The first turn only warms up.
Medians interleave(int turns, const std::function<double()> &subject, const std::function<double()> &yardstick);

/// Each prints one row of the table, and fails the benchmark if the row does not hold.
namespace Report {

void row(const std::string &what, const std::string &measured, const std::string &yardstick, const std::string &goal,
         bool holds);
/// A row whose goal is at most `limit` times the yardstick.
void ratio(const std::string &what, Medians medians, const char *unit, const std::string &yardstick, double limit);

std::string figure(double value, const char *unit);

} // namespace Report
