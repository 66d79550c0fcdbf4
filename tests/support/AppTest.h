#pragma once

#include "platform/ui/ViewController.h"
#include "support/Relay.h"
#include "support/SandboxProcess.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

/// Runs the real application in this process. Tests derive from `AppTest` or `ScriptedAppTest`.
class RunningApp : public testing::Test {
protected:
    /// Starts the application on `Settings::current()`, unless it runs, and waits for its first screen.
    void launch();
    /// Types the card into the sign-in screen and taps the button.
    void submitCard(const DemoCard& card);

    /// Pushes a screen over the tab bar, as a row of the member's own tab does, and lets it come to rest.
    template <std::derived_from<ViewController> Screen>
    Screen* push(Screen* screen)
    {
        pushScreen(screen);
        return screen;
    }

    /// Read by `launch`. Without the engine a test is quicker, and web pages stay blank.
    bool usesWebEngine = true;

private:
    static void pushScreen(ViewController* screen);
    void hideWebEngine();

    QTemporaryDir m_plugins;
};

/// The application against the sandbox.
///
///     TEST_F(AppTest, …) { signIn(); push(new ZQWalletViewController); … }
class AppTest : public RunningApp {
protected:
    AppTest();

    /// Launches, signs in on the screen (with the code, if the card needs one) and waits until the tab bar is
    /// the root and the chat is connected. A card that is not yet complete then shows its binding page.
    void signIn(const DemoCard& card = DemoCards::complete);

    SandboxProcess sandbox;
};

/// The application against a server that answers as the test scripts it. It has no chat service, and no web
/// engine unless `usesWebEngine` is set.
class ScriptedAppTest : public RunningApp {
protected:
    ScriptedAppTest();

    /// The "data" of a sign-in: member "1001" with token "token-1", the butler "b1" and the manager "m1".
    static QJsonObject memberData();
    /// Launches, signs in on the screen as that member with the given fields changed, and waits for the tab
    /// bar.
    void signIn(const QJsonObject& changes = {});

    /// From now on the application reaches the server through a line that is down: each connection ends at
    /// once.
    void takeServerDown();
    /// Mends the line and reports that the network has returned. Waits for the request to the path that the
    /// report brings, held for the test to answer; a return to the foreground meanwhile sends no second one.
    Exchange bringServerBack(const QString& path);

    ScriptedServer server;

private:
    std::optional<Relay> m_line;
};
