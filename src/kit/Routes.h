#pragma once

#include "core/model/Player.h"
#include "kit/Context.h"

#include <functional>
#include <variant>

class MyBaseView;

/// Makes a view from the values that it was pushed with; again when the user comes back to one that was discarded.
using ViewMaker = std::function<std::shared_ptr<MyBaseView>(Context &)>;

template <typename View, typename... Arguments>
ViewMaker viewOf(Arguments... arguments)
{
    return [arguments...](Context &context) -> std::shared_ptr<MyBaseView> { return context.make<View>(arguments...); };
}

/// The views that a screen opens in another folder than its own.
namespace Route {

struct PlayerFunction
{
};
struct BankerFunction
{
};
struct BankerGameSetting
{
};
struct PlayerCaiWu
{
};
struct BankerLookPlayerCaiWu
{
    Player member;
};

using View = std::variant<PlayerFunction, BankerFunction, BankerGameSetting, PlayerCaiWu, BankerLookPlayerCaiWu>;

enum class Guide {
    Init,
    BankerGame,
    BankerMemberManage,
    BankerAddChildMember,
    BankerAddedMember,
    BankerMemberSetting,
    BankerGameSet,
    BankerCaiWu,
    PlayerGame,
};

/// The entries of the banker's bottom bar.
enum class BarEntry { None = -1, Members, Settings, Room, History, Functions };

} // namespace Route

/// How a screen reaches what lies outside its folder. The application resolves it.
class Routes
{
public:
    virtual ~Routes() = default;

    virtual ViewMaker resolve(const Route::View &route) = 0;
    virtual void openChangePassword() = 0;
    virtual void openGuide(Route::Guide guide) = 0;
    /// Closes the open spotlight or tour, if there is one.
    virtual void closeSpotlightGuide() = 0;
    /// Marks an entry without jumping to it.
    virtual void markBottomBar(Route::BarEntry entry) = 0;
};
