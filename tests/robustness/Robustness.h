#pragma once

#include "support/StandInClient.h"

/// A screen or dialog, and the way to it from the login form.
struct Place
{
    /// The object name of what shows there, and a remark after "_" where that does not tell it apart.
    const char *name;
    /// Empty for a place on the way in.
    const char *account;
    /// Controls to tap, separated by spaces; "path=text" types instead.
    const char *steps;

    QString objectName() const { return QString(name).section(u'_', 0, 0); }

    static std::vector<Place> views();
    static std::vector<Place> dialogs();
};

/// Names the test after the place.
void PrintTo(const Place &place, std::ostream *out);

/// The whole client against the stand-in server, for tests that wander all over it.
class Robustness : public StandInClient
{
protected:
    /// Starts a new run and goes there.
    void goTo(const Place &place);
    void dismissBoxes();
    /// Leaves whatever shows by the means that a user has. True when that ends on a login form with nothing over it.
    bool getBackToLogin();

private:
    /// From now on only `screen().grab()` draws; these tests would spend most of their time on frames in between.
    void drawOnlyOnDemand();
};
