#pragma once

#include "core/Core.h"
#include "kit/Context.h"
#include "support/FakePlatform.h"
#include "support/ScreenDriver.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

class Marivend;

/// A fixture that runs the whole client on the fake platform. Tests derive from one of its two kinds.
class Client : public testing::Test, public FakePlatform
{
protected:
    enum class Run {
        /// The intro and every guide have been seen.
        Returning,
        First,
    };

    Client();
    ~Client() override;

    /// Makes the client, not yet started, so that a test can prepare its store. Ends an earlier run.
    void create(Run run = Run::Returning);
    /// Starts the client, making it first if need be, and waits out the splash.
    void launch();
    /// Ends the run. The store lives on if `storePath` is set.
    void quit();
    /// From the start to a login form that is connected and has faded in.
    virtual void openLoginForm() = 0;
    void submitLogin(const QString &account, const QString &password);
    /// Enters a trial from the start; the room has just been made.
    void enterTrial(LoginType type);

    /// The message of the topmost box as "title|text", or nothing when none shows.
    QString messageBox();

    Context &context();
    Core &core() { return context().core; }
    ScreenDriver &screen() { return *m_screen; }

    /// These take effect at `create`.
    Config config;
    QString storePath;
    QSize windowSize{640, 960};

private:
    virtual Platform platform() { return services(); }
    virtual bool isNetworkBusy() { return false; }

    std::unique_ptr<Marivend> m_application;
    std::unique_ptr<ScreenDriver> m_screen;
};

/// The client against a server that says only what the test makes it say.
class ScriptedClient : public Client
{
protected:
    void openLoginForm() override;
    /// From the start to just after the login reply: the role's room has been made and has sent nothing yet.
    void logIn(const Json &account);

    ScriptedServer server{socket, clock};
};
