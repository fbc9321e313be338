#pragma once

#include <QString>

/// The keys of the local store.
namespace StoreKey {

using Key = QLatin1StringView;

inline constexpr Key notFirst{"notFirst"};
inline constexpr Key soundOn{"soundOn"};
inline constexpr Key userName{"userName"};
inline constexpr Key savePass{"savePass"};
/// The remembered password, sealed.
inline constexpr Key pass{"pass"};
/// The device identity.
inline constexpr Key mac{"MAC"};
/// Followed by a user name: that user's identity. The prefix keeps a user named "pass" off that key.
inline constexpr Key uidPrefix{"uid:"};
inline constexpr Key selectedCoin{"selectedCoin"};
/// Where a trial's balance would be kept; always left empty.
inline constexpr Key keepData{"keep_data"};

// One flag for each guide that shows once.
inline constexpr Key initGuide{"InitGuide"};
inline constexpr Key guideRegister{"GuideRegister"};
inline constexpr Key playerGameFirst{"playerGameFirst"};
inline constexpr Key bankerMemberManageFirst{"bankerMemberManageFirst"};
inline constexpr Key bankerAddedMemberFirst{"bankerAddedMemberFirst"};
inline constexpr Key bankerCaiWuFirst{"bankerCaiWuFirst"};
inline constexpr Key bankerGameSettingFirst{"bankerGameSettingFirst"};
inline constexpr Key bankerMemberSettingFirst{"bankerMemberSettingFirst"};
inline constexpr Key bankerAddChildMemberFirst{"bankerAddChildMemberFirst"};

} // namespace StoreKey
