/*
 * Answers the client's requests locally, with one switch for the banker's trial and one for the
 * player's. Login starts the round engine, which then works on the same `m_shared` that the
 * answers read, and clear() ends it. The player's switch hands its finance and result requests to
 * the banker's, as both read the same records. Answers leave through send().
 */
#include "trial/Trial.h"

#include "trial/Datetime.h"
#include "trial/GameDataLibrary.h"
#include "trial/GameImitatasend.h"

using namespace CommandOfFinance;
using namespace CommandOfGame;

Trial::Trial(Core &core)
    : m_core(core)
    , m_player(core, m_shared)
{}

void Trial::Gamedata_Imitate(int code, const Json &request)
{
    switch (code) {
    case JOIN_GAME:
        send(code, GameDataLibrary::joinAnswer(LoginType::BankerTrial, m_shared, m_core.session.gameBetSet));
        break;
    case GET_GAME_STATE:
        // The time left is refreshed only while bets are open; in other states the answer repeats
        // the last value noted.
        if (m_shared.s == GameState::GAME_BET)
            noteTimeLeft();
        send(code, m_shared.stateAnswer());
        break;
    case BANKER2PLAYER_FINANCE_STAT:
        // A member's figures and records are the banker's own, which go out first under their own code.
        send(FINANCE_STAT, financeAnswer(request));
        [[fallthrough]];
    case FINANCE_STAT:
        send(code, financeAnswer(request));
        break;
    case BANKER2PLAYER_RESULT_DETAIL:
        // Listing twice in a row is harmless: the first call moves the waiting rows over, and the
        // second finds none and gives the same list.
        send(RESULT_DETAIL, m_shared.records.imitatedate());
        [[fallthrough]];
    case RESULT_DETAIL:
        send(code, m_shared.records.imitatedate());
        break;
    default:
        if (const auto answer = GameDataLibrary::cannedAnswer(code))
            send(code, *answer);
        // The engine starts after the login answer has been handed to send().
        if (code == CommandOfCommon::LOGIN)
            star(true);
    }
}

void Trial::PlayImitatesend(int code, const Json &request)
{
    switch (code) {
    case CommandOfCommon::LOGIN:
        send(code, m_player.login());
        star(false);
        break;
    case JOIN_GAME:
        // For the player the countdown is noted on joining, in the betting and result states, and
        // later state answers reuse it.
        if (m_shared.s == GameState::GAME_BET || m_shared.s == GameState::GAME_RESULT)
            noteTimeLeft();
        send(code, GameDataLibrary::joinAnswer(LoginType::PlayerTrial, m_shared, m_core.session.gameBetSet));
        break;
    case GET_GAME_STATE:
        send(code, m_shared.stateAnswer());
        break;
    case RECORD_LIST:
        send(code, {{"f", 0}, {"l", m_shared.records.history()}});
        break;
    case BET:
        send(code, m_player.bet(request["g"].amount(), request["a"].integer()));
        break;
    case FINANCE_STAT:
    case RESULT_DETAIL:
        Gamedata_Imitate(code, request);
        break;
    default:
        break;
    }
}

void Trial::reportPoolTotal(double total)
{
    // Without an engine there is no round to book the total to, so it is dropped.
    if (m_engine)
        m_engine->setPoolTotal(total);
}

void Trial::clear()
{
    // The balance and the records stay for the run. A stake that saw no result was never taken from the balance.
    m_engine.reset();
    // g_g() subtracts the open stakes, so bets left here would lower the score at the next login.
    m_shared.arr.clear();
    m_shared.tr = 0;
}

void Trial::star(bool forBanker)
{
    // A repeated login keeps the running engine, with its role and round number, and makes up no
    // further rounds.
    if (!m_engine)
        m_engine.emplace(m_core, m_shared, forBanker);
}

void Trial::noteTimeLeft()
{
    if (m_engine)
        m_shared.nt = m_engine->timecut();
}

QJsonObject Trial::financeAnswer(const Json &request) const
{
    constexpr int lastWeek = 2;
    constexpr int thisMonth = 3;
    // Built anew for each request, so the figures follow the present time and the totals up to the
    // last round.
    const Datetime calendar(m_core.platform.clock.wallTime(), m_shared.records.today());
    switch (request["t"].integer()) {
    case lastWeek:
        return calendar.shangzong();
    case thisMonth:
        return calendar.bengyue();
    default:
        return calendar.benzong();
    }
}

void Trial::send(int code, const QJsonObject &answer)
{
    GameImitatasend::Gamesend(m_core, code, answer);
}
