#pragma once

#include "core/TrialDesk.h"

struct Core;

class Trial final : public TrialDesk
{
public:
    explicit Trial(Core & /*core*/) {}

    void answerBanker(int /*code*/, const Json & /*request*/) override {}
    void answerPlayer(int /*code*/, const Json & /*request*/) override {}
    void reportPoolTotal(double /*total*/) override {}
    void clear() override {}
};
