/*
 * Boils samples down to percentiles and prints comparisons as table rows that also pass or fail
 * the running test. Medians from interleave() go to ratio(), which divides them and leaves
 * printing and the check to row().
 */
#include "bench/Report.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

double percentile(Samples samples, double share)
{
    // No samples give NaN, and since comparisons with NaN are false, a goal set on it does not
    // hold.
    if (samples.empty())
        return NAN;
    std::ranges::sort(samples);
    // The nearest rank, without interpolation: half of 41 samples is 20.5, rounded up 21, so index
    // 20. The share must be above 0 and at most 1.
    return samples[static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

double median(const Samples &samples)
{
    return percentile(samples, 0.5);
}

Medians interleave(int turns, const std::function<double()> &subject, const std::function<double()> &yardstick)
{
    subject();
    yardstick();
    Samples subjects;
    Samples yardsticks;
    for (int turn = 0; turn < turns; ++turn) {
        subjects.push_back(subject());
        yardsticks.push_back(yardstick());
    }
    return {median(subjects), median(yardsticks)};
}

void Report::row(const std::string &what, const std::string &measured, const std::string &yardstick,
                 const std::string &goal, bool holds)
{
    printf("| %-38s | %-22s | %-34s | %-22s | %-5s |\n", what.c_str(), measured.c_str(), yardstick.c_str(),
           goal.c_str(), holds ? "yes" : "NO");
    fflush(stdout);
    EXPECT_TRUE(holds) << what;
}

void Report::ratio(const std::string &what, Medians medians, const char *unit, const std::string &yardstick,
                   double limit)
{
    const double times = medians.subject / medians.yardstick;
    row(what, figure(medians.subject, unit) + ", " + QString::number(times, 'f', 2).toStdString() + " x",
        figure(medians.yardstick, unit) + ", " + yardstick, "at most " + QString::number(limit).toStdString() + " x",
        times <= limit);
}

std::string Report::figure(double value, const char *unit)
{
    // Gives 9.5 as "9.50" and 12.34 as "12.3".
    return QString::number(value, 'f', value < 10 ? 2 : 1).toStdString() + ' ' + unit;
}
