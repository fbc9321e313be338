#include "screens/login/InitFace.h"

#include "core/Core.h"
#include "core/Notices.h"
#include "core/protocol/Errors.h"
#include "core/util/StringUtil.h"
#include "core/web/APILoader.h"
#include "kit/Routes.h"
#include "kit/popups/MessageBox.h"
#include "kit/stage/Stage.h"
#include "platform/Device.h"
#include "screens/login/AccountRules.h"
#include "screens/login/Recovery.h"
#include "screens/login/Register.h"
#include "screens/login/Release.h"

#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// Long enough to read how the start went.
constexpr Milliseconds formDelay = 500ms;

/// Empty for a failure that has no text.
QString refusalText(int failure)
{
    switch (failure) {
    case CommonError::USERNAME_NOT_EXSIT:
    case CommonError::ERROR_LOGIN_PASSWORD:
        return u"账号或密码错误！"_s;
    case CommonError::ACCOUNT_HAVE_FORBIDDEN:
    case CommonError::NO_LICENSED:
        return u"没有该游戏的登陆权限，请联系房主获取权限"_s;
    case CommonError::LOGINED_ON_OTHER_LOCATION:
        return u"该账号已在其他地方登录"_s;
    default:
        return {};
    }
}

} // namespace

InitFace::InitFace(Context &context)
    : Screen(context)
    , m_versionText(StringUtil::substitute(m_language.getAttribute(u"version"_s), {core().sysCap.version()}))
    , m_stateText(m_language.getAttribute(u"loadConfig"_s))
{}

InitFace::~InitFace() = default;

void InitFace::initialize()
{
    // A turn later, so that the command which brought this screen up, if it goes to every handler, does not reach it.
    clock().schedule(0ms, [this] {
        commandInit();
        recallAccount();
        if (core().session.configurationFile)
            connectServer();
        else
            loadConfiguration();
    });
}

void InitFace::onRemoved()
{
    if (m_loader)
        m_loader->destroy();
}

void InitFace::commandInit()
{
    namespace Code = CommandOfComponent;
    CommandChannel &channel = commandChannel();
    channel.addCommand(Code::CONNECT_IO_ERROR, [this](const Command &) { finishStart(u"连接服务器失败！"_s); });
    channel.addCommand(Code::CONNECT_SECURITY_ERROR,
                       [this](const Command &) { finishStart(u"连接服务器安全沙箱错误！"_s); });
    channel.addCommand(Code::CONNECT_SUCCESS, this, &InitFace::CONNECT_SUCCESS);
    channel.addCommand(Code::LOGIN_FAIL, this, &InitFace::LOGIN_FAIL);
    channel.addCommand(Code::BACK_KEY_PRESSED, this, &InitFace::BACK_KEY_PRESSED);
    channel.addCommand(Code::CONNECT_CUT_OUT, [this](const Command &) { showError(u"与服务器连接中断！"_s); });
    channel.addCommand(Code::POP_UP_WIN_OPEN, [this](const Command &) { showInputs(false); });
    channel.addCommand(Code::POP_UP_WIN_CLOSE, [this](const Command &) { showInputs(true); });
    channel.addCommand(Code::REGISTER_BANKER, this, &InitFace::openRegistration);
}

void InitFace::recallAccount()
{
    const QString userName = core().rememberedAccount.userName();
    m_account.setText(userName);
    core().rememberedAccount.recallPassword(this, [this, userName](const QString &password) {
        // The key store may answer late; what the user has typed by then stands.
        if (m_account.text() == userName && m_password.isEmpty()) {
            m_password.setText(password);
            setRemembers(true);
        }
    });
}

void InitFace::loadConfiguration()
{
    m_loader = std::make_unique<APILoader>(core().platform.http, clock(), core().session.configurationFile,
                                           QUrl(core().config.url + u"/mvdVersion/config.txt"_s));
    connect(m_loader.get(), &APILoader::loaded, this, &InitFace::applyConfiguration);
    connect(m_loader.get(), &APILoader::failed, this, [this](const QString &reason) {
        showError(reason);
        finishStart(reason);
    });
    m_loader->start();
}

void InitFace::applyConfiguration(const Json &file)
{
    const auto release = Release::from(file, core().sysCap.platform());
    if (release) {
        core().config.socketHost = release->host;
        core().config.socketPort = release->port;
    }
    if (release && release->isNewerThan(core().sysCap.version()))
        offerUpdate(release->version);
    else
        connectServer();
}

void InitFace::offerUpdate(const QString &version)
{
    auto *box = MessageBox::show(context(), MessageBox::Type::YESNO, u"版本升级"_s,
                                 u"版本有更新，是否升级到最新版本 v"_s + version + u'?');
    box->on(MessageBox::Answer::No, this, [this] { connectServer(); });
    box->on(MessageBox::Answer::Yes, this, [this] {
        const Config &config = core().config;
        core().platform.device.openUrl(core().sysCap.platform() == u"ios" ? config.iosUpdateUrl
                                                                          : config.androidUpdateUrl);
        setState(u"正在后台下载安装文件，请等待下载完成后安装!"_s);
    });
}

void InitFace::connectServer()
{
    setState(m_language.getAttribute(u"connectServer"_s));
    if (core().serverData.connected())
        CONNECT_SUCCESS();
    else
        core().connectServer();
}

void InitFace::reconnect()
{
    core().notices.showToast(u"连接中断，重连中.."_s);
    core().connectServer();
    showError({});
}

void InitFace::finishStart(const QString &state)
{
    setState(state);
    clock().schedule(formDelay, [this] { showLoginFace(); });
}

void InitFace::showLoginFace()
{
    if (std::exchange(m_showsForm, true))
        return;
    m_showsMemberHint = std::exchange(core().session.isPlayerLoginGuide, false);
    emit showsFormChanged();
    if (core().store.setOnce(StoreKey::initGuide))
        routes().openGuide(Route::Guide::Init);
}

void InitFace::setRemembers(bool remembers)
{
    assign(this, m_remembers, remembers, &InitFace::remembersChanged);
}

void InitFace::finishAccount()
{
    if (!m_account.isEmpty() && m_password.isEmpty())
        m_password.focus();
}

bool InitFace::check()
{
    const bool plausible =
        m_account.length() >= AccountRules::shortestName && m_password.length() >= AccountRules::shortestPassword;
    showError(plausible ? QString() : refusalText(CommonError::ERROR_LOGIN_PASSWORD));
    return plausible;
}

void InitFace::logIn()
{
    context().stage.clearFocus();
    if (!check())
        return;
    if (!core().serverData.connected()) {
        reconnect();
        return;
    }
    core().rememberedAccount.setSavePass(m_remembers);
    logInAs(LoginType::Server);
}

void InitFace::logInAs(LoginType type)
{
    core().session.loginInfo.loginType = type;
    core().serverCommon.login(m_account.text(), m_password.text());
}

void InitFace::openRegistration()
{
    context().open<Register>();
    if (!core().serverData.connected())
        reconnect();
}

void InitFace::openRecovery()
{
    if (core().serverData.connected())
        context().open<Password1>();
    else
        reconnect();
}

void InitFace::showTrialChooser(bool shown)
{
    showInputs(!shown);
    assign(this, m_showsTrialChooser, shown, &InitFace::showsTrialChooserChanged);
}

void InitFace::tryAsBanker()
{
    logInAs(LoginType::BankerTrial);
}

void InitFace::tryAsPlayer()
{
    logInAs(LoginType::PlayerTrial);
}

void InitFace::CONNECT_SUCCESS()
{
    commandChannel().removeCommand(CommandOfComponent::CONNECT_SUCCESS);
    showError({});
    finishStart(u"连接服务器成功！"_s);
}

void InitFace::LOGIN_FAIL(const Json &reply)
{
    if (const QString reason = refusalText(reply.failureCode()); !reason.isEmpty())
        showError(reason);
}

void InitFace::BACK_KEY_PRESSED()
{
    auto *box = MessageBox::show(context(), MessageBox::Type::OKCANCEL, u"退出游戏"_s, u"确定退出游戏？"_s);
    box->on(MessageBox::Answer::OK, &core().platform.device, [&device = core().platform.device] { device.exit(); });
}
